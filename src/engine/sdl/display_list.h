// A frame's drawing as a list of calls, kept so that the next frame redraws only the pixels where the two differ.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics.h"
#include "engine/sdl/handles.h"

namespace cinema::sdl {

class TexturedPicture;

/// One call of a frame's drawing.
struct Command {
    enum class Kind : std::uint8_t { Region, Shape, Fill };

    Kind kind = Kind::Fill;
    const TexturedPicture* picture = nullptr;  ///< Only while its frame is drawn; a fill has none.
    std::uint64_t serial = 0;                  ///< The picture's, which no other picture ever has.
    Rect region;
    Affine toFrame;
    Paint paint;  ///< A fill's colour is its tint.
    std::uint32_t outlineStart = 0;
    std::uint32_t outlineSize = 0;
    std::uint32_t coverStart = 0;
    std::uint32_t coverSize = 0;
    SDL_Rect box{};  ///< The pixels that it may change.
    /// Where a picture that is one colour, its rim, outside some boxes covers the whole view. Moved, or given another
    /// picture of that rim, it changes only the pixels of those boxes before and after, since the rim lies everywhere
    /// else; and of those, not the ones that it leaves clear both times.
    struct Detail {
        Uint32 rim = 0;
        std::uint32_t start = 0;
        std::uint32_t size = 0;       ///< Of the boxes of pixels that may differ from the rim.
        std::uint32_t clearSize = 0;  ///< Of those after them that it surely leaves clear.
    };
    std::optional<Detail> detail;
};

class DisplayList {
public:
    /// Empties the list for a frame shown in `view`, of an output of that many pixels.
    void start(Size frame, const SDL_Rect& view, Size output);

    /// Adds a call whose outline, if it has one, is given here, and returns it for its box to be set.
    Command& add(const Command& command, std::span<const Vec2> outline = {});
    /// Boxes of pixels that the call sets whatever lay there before, so that nothing drawn before it shows there.
    void setCovers(Command& command, std::span<const SDL_Rect> covers);

    std::span<const Command> commands() const { return commands_; }
    std::span<const Vec2> outlineOf(const Command& command) const {
        return std::span(outlines_).subspan(command.outlineStart, command.outlineSize);
    }
    std::span<const SDL_Rect> coversOf(const Command& command) const {
        return std::span(covers_).subspan(command.coverStart, command.coverSize);
    }
    /// Gives the call its detail, whose boxes of pixels are given here.
    void setDetail(Command& command, Uint32 rim, std::span<const SDL_Rect> detail, std::span<const SDL_Rect> clear);
    /// The boxes of pixels where the call's picture may differ from its rim.
    std::span<const SDL_Rect> detailOf(const Command& command) const {
        return std::span(details_).subspan(command.detail->start, command.detail->size);
    }
    /// Boxes of pixels that the call surely leaves as they were.
    std::span<const SDL_Rect> clearOf(const Command& command) const {
        return std::span(details_).subspan(command.detail->start + command.detail->size, command.detail->clearSize);
    }
    const Rect& frame() const { return frame_; }
    const SDL_Rect& view() const { return view_; }
    Size output() const { return output_; }
    /// From the frame to the output's pixels, which count from the top left.
    const Affine& toPixels() const { return toPixels_; }

    /// Boxes in the view outside which this list draws the same pixels as `before`. They overlap only where what one
    /// holds outside another is no box. Empty when nothing changed.
    std::vector<SDL_Rect> changesSince(const DisplayList& before) const;
    /// The last call that covers all of the box, under which nothing shows there.
    std::optional<std::size_t> lastCovering(const SDL_Rect& box) const;
    /// Whether calls after `call` cover, whole, each of the view's 16-pixel tiles that the box reaches.
    bool hidden(std::size_t call, const SDL_Rect& box) const;
    /// Boxes apart from each other that hold those of the tiles that are not so hidden, cut along the tiles' edges.
    std::vector<SDL_Rect> shownParts(std::size_t call, const SDL_Rect& box) const;

private:
    bool same(const Command& mine, const DisplayList& other, const Command& theirs) const;
    bool hiddenTile(std::size_t call, int column, int row) const;
    std::size_t hashOf(const Command& command) const;

    Rect frame_;
    SDL_Rect view_{};
    Size output_;
    Affine toPixels_;
    std::vector<Command> commands_;
    std::vector<Vec2> outlines_;
    std::vector<SDL_Rect> covers_;
    std::vector<SDL_Rect> details_;
    std::vector<std::uint32_t> coveredBy_;  // by tile, from the top left: one more than the call, or none
};

/// The box of pixels whose centres may lie in `box`, given in pixels from the top left.
SDL_Rect pixelsAround(const Rect& box);
/// The box of pixels whose centres surely lie in `box`.
SDL_Rect pixelsWithin(const Rect& box);
SDL_Rect overlapOf(const SDL_Rect& a, const SDL_Rect& b);
bool contains(const SDL_Rect& outer, const SDL_Rect& inner);

}  // namespace cinema::sdl
