#pragma once

#include <array>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics.h"
#include "engine/sdl/display_list.h"
#include "engine/sdl/screen.h"
#include "engine/sdl/typesetter.h"

namespace cinema::sdl {

class TexturedPicture;

/// What shows beside the frame where the window has another shape.
inline constexpr Colour kBars{0x1c, 0x10, 0x22};

/// The frame's place in an output of that many pixels: as large as fits, in whole pixels, and centred. From the top
/// left, as SDL counts.
SDL_Rect viewIn(Size output, Size frame);

/// Draws everything as batches of triangles through `SDL_RenderGeometry`, keeping the frame's shape in any window.
/// It draws a frame only where it differs from the last, over what the window still shows or a frame kept aside.
class Renderer final : public Graphics {
public:
    /// Without a screen it opens one off screen when it first draws, and decodes no picture before that is drawn.
    explicit Renderer(std::shared_ptr<Screen> screen) : screen_(std::move(screen)), decodesEarly_(screen_ != nullptr) {}

    /// With a screen, the pixels are decoded on other threads, a few pictures at a time, while the caller goes on.
    std::shared_ptr<Picture> loadPicture(const std::string& path) override;
    void finishLoading() override;
    std::shared_ptr<Picture> renderText(const std::string& text, const TextStyle& style) override;
    void present(Size frame, const Drawing& drawing) override;
    bool savePng(const std::string& path, Size frame, const Drawing& drawing) override;
    void drawRegion(const Picture& picture, const Rect& region, const Affine& toFrame, Paint paint) override;
    void drawShape(const Picture& picture, std::span<const Vec2> outline, const Affine& toFrame, Paint paint) override;
    void fillShape(std::span<const Vec2> convexOutline, Colour colour) override;
    void redrawWhole() override { lastIsShown_ = false; }
    /// The frame kept aside went with the device, so the next is drawn whole on a new one.
    void deviceLost() override {
        kept_.reset();
        redrawWhole();
    }

    /// How many pictures loaded are being decoded, or wait to be uploaded.
    std::size_t decodingAside() const { return decoding_.size(); }
    /// What the window shows, as ARGB8888 from the top left; null before the first frame.
    Surface shownPixels() const;
    /// The boxes that the last `present` drew, in pixels from the top left.
    std::span<const SDL_Rect> redrawn() const { return redrawn_; }
    /// How many pixels the last `present` drew on, each as often as it did: the pixels of the box around each polygon
    /// handed to the renderer, within the box being drawn.
    std::int64_t filled() const { return filled_; }

private:
    /// What the triangles of one batch have in common.
    struct Brush {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool operator==(const Brush&) const = default;
    };

    // SDL's software renderer draws some of what it is handed otherwise than GL does. The renderer works round that
    // here, and nowhere else:
    // - Two triangles that make an upright box, and meet along its diagonal from the top left, it copies as a
    //   picture, mirrored or not. Any other triangle it fills pixel by pixel, by sums that overflow once a triangle
    //   is large, and then reads far outside the picture. So an upright box is handed over from the corner that falls
    //   top left on the pixels, and only a turned picture, none of which the game draws large, or one of a single
    //   texel, whose sums stay at nought, goes as triangles, kept apart so that two of them are never taken for a box.
    // - It cuts the fraction off a copy's corner and, apart from that, off its width, so that a picture at its own
    //   size off whole pixels can come out a pixel narrower, stretched. So such a picture is put on whole pixels.
    // - A copy that the clip cuts short it stretches anew from the texels at the clip's edge, so that the samples
    //   move: a box that would cut a scaled copy grows until it holds it whole.
    // - It rounds each copy that it stretches to whole pixels, so that boxes of one picture stretched apart leave
    //   cracks, and cut again along the tiles they move. So a large picture is drawn as its boxes only at its own
    //   size, and no box of one is cut along the tiles, nor its detail moved apart from its rim.
    bool software() const { return !screen_->premultiplies(); }
    /// From the corner that falls top left on the pixels, and round by way of the bottom right.
    static std::array<Vec2, 4> cornersOf(const Rect& box, const Affine& toPixels);
    /// Where a picture so placed on the pixels is handed over.
    Affine placed(Affine toPixels, SDL_Texture* texture) const;
    /// Whether the software renderer is to fill the picture's triangles as triangles, which are then kept apart by
    /// one of no size between each two.
    bool asTriangles(SDL_Texture* texture, const Affine& toFrame) const;
    /// Whether the call draws the same pixels wherever a box cuts it.
    bool cutKeepsSamples(const Command& command) const;
    /// The boxes, each grown until it cuts none of the calls whose samples a cut would move, less any that lie in
    /// another. On GL, the boxes as they are.
    std::vector<SDL_Rect> uncut(const DisplayList& list, std::vector<SDL_Rect> boxes) const;
    /// Whether the picture's boxes, drawn apart, meet as it would drawn whole: on the software renderer, only at its
    /// own size.
    bool boxesMeet(const Command& command) const { return !software() || unscaled(command); }
    /// Whether a picture's box may be cut along the tiles' edges, or its detail moved over its rim, without moving it.
    bool cutsExactly() const { return !software(); }

    Screen& screen(Size sizeIfNew);
    /// Of the output that is drawn on now.
    void record(DisplayList& list, Size frame, const Drawing& drawing);
    /// Whether what is drawn on, the window or a frame kept aside, shows the last frame, and so can be drawn on where
    /// the next differs. Makes a frame to keep where the window forgets, and from then on expects the next frame.
    bool keepsLastFrame(Size output);
    /// Draws the list where it reaches the boxes, and the bars too if asked.
    void paint(const DisplayList& list, std::span<const SDL_Rect> boxes, bool bars);
    /// A picture drawn box by box is drawn only where later calls leave it to show.
    struct Piece {
        Rect box;  ///< In the picture's own space.
        SDL_Rect pixels;
        SDL_BlendMode blend;
    };

    void paintCommand(std::size_t call, const DisplayList& list);
    void paintRegion(std::size_t call, const DisplayList& list);
    /// Cut where it shows, the same whichever box of the list is drawn, so that a frame drawn only where it changed
    /// shows what it would drawn whole.
    const std::vector<Piece>& piecesOf(std::size_t call, const DisplayList& list);
    /// Whether the picture is drawn from its own pixels rather than a smaller copy.
    bool fullSize(const Command& command) const;
    /// Whether the picture falls on the pixels at its own size, mirrored or not.
    bool unscaled(const Command& command) const;
    /// Whether the picture is drawn as its solid and blended boxes, the solid without blending where it `covers`.
    bool drawnBoxByBox(const Command& command) const;
    /// Whether what is drawn so hides what lies under its opaque pixels.
    static bool covers(Paint paint);
    void paintShape(const Command& command, std::span<const Vec2> outline);
    /// Null when nothing of the picture would show.
    const TexturedPicture* readyToDraw(const Picture& picture, const Rect& region, const Affine& toFrame, Paint paint);
    SDL_Rect pixelsOf(const Rect& box, const Affine& toFrame) const;
    /// How many pixels on screen one of the picture's pixels covers.
    float scaleOf(const Affine& toFrame) const;
    SDL_BlendMode blendFor(Paint paint) const;
    SDL_Color colourFor(Paint paint) const;
    void addPolygon(Brush brush, std::span<const Vec2> corners, const Affine& toFrame, const Affine& toTexture,
                    SDL_Color colour);
    void flush();

    /// Uploads the picture loaded first of those still being decoded.
    void finishOldest();

    std::shared_ptr<Screen> screen_;
    bool decodesEarly_;
    std::deque<std::shared_ptr<const TexturedPicture>> decoding_;  // in the order loaded
    std::optional<Typesetter> typesetter_;

    DisplayList* recording_ = nullptr;
    DisplayList shown_;  // the last frame presented
    DisplayList next_;
    Texture kept_;              // where the window forgets what it showed
    bool lastIsShown_ = false;  // what is drawn on shows `shown_`
    std::vector<SDL_Rect> redrawn_;

    Affine frameToPixels_;  // of the list being recorded or painted
    SDL_Rect clip_{};       // of the box being painted
    /// Of the list being painted, by call.
    std::unordered_map<std::size_t, std::vector<Piece>> pieces_;
    std::int64_t filled_ = 0;
    Brush brush_;
    std::vector<SDL_Vertex> triangles_;
};

}  // namespace cinema::sdl
