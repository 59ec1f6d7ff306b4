// What the engine needs from a drawing backend.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace cinema {

/// Pixels held by the backend that loaded them. A picture's own space is in pixels from its bottom-left corner.
class Picture {
public:
    virtual ~Picture() = default;
    virtual Size size() const = 0;
};

struct Paint {
    Colour tint;
    bool additive = false;
    bool operator==(const Paint&) const = default;
};

enum class Align { Start, Centre, End };

struct TextStyle {
    std::string font;  ///< A system font's family; the fallback is used when it is not installed.
    float size = 12;
    Size dimensions;  ///< Lines wrap at this width. Zero makes the box fit the text.
    Colour colour;
    Colour outline{0, 0, 0};
    float outlineWidth = 0;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;  ///< Start is the top.
};

class Graphics {
public:
    using Drawing = std::function<void()>;

    virtual ~Graphics() = default;

    /// Null when the file is missing or no picture. Its pixels may be decoded aside, while the caller goes on, and are
    /// ready by `finishLoading` or when the picture is first drawn; pixels that turn out damaged are reported then, and
    /// the picture draws nothing.
    virtual std::shared_ptr<Picture> loadPicture(const std::string& path) = 0;
    /// Makes every picture loaded so far ready to draw, as the set-up of a scene ends.
    virtual void finishLoading() {}
    /// Null when there is no font or nothing to show.
    virtual std::shared_ptr<Picture> renderText(const std::string& text, const TextStyle& style) = 0;

    /// Shows what `drawing` draws in a frame of the given size, as large as fits the window without changing its shape.
    /// A backend may draw only what differs from the frame that it showed last, and nothing if nothing does.
    virtual void present(Size frame, const Drawing& drawing) = 0;
    /// The next `present` draws the whole window, as when what it showed has been lost or covered.
    virtual void redrawWhole() {}
    /// As `redrawWhole`, where the device was reset and took with it what the backend kept of the last frame.
    virtual void deviceLost() { redrawWhole(); }
    /// Replaces a file with what `drawing` draws, as an upright PNG without alpha. A failure is logged.
    virtual bool savePng(const std::string& path, Size frame, const Drawing& drawing) = 0;

    // Only inside a `Drawing`. `toFrame` leads from the picture's space to the frame.
    virtual void drawRegion(const Picture& picture, const Rect& region, const Affine& toFrame, Paint paint) = 0;
    /// The part of the picture that lies inside a convex outline.
    virtual void drawShape(const Picture& picture, std::span<const Vec2> outline, const Affine& toFrame,
                           Paint paint) = 0;
    virtual void fillShape(std::span<const Vec2> convexOutline, Colour colour) = 0;
};

Graphics& graphics();

}  // namespace cinema
