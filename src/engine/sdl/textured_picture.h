#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/graphics.h"
#include "engine/sdl/coverage.h"
#include "engine/sdl/screen.h"

namespace cinema::sdl {

/// Pixels, with what is known of them before they are uploaded.
struct Surveyed {
    Surface pixels;
    Coverage coverage;
    bool oneColour = false;
};

/// Finds where the pixels show and whether they are all one colour, as any thread may while the renderer goes on.
Surveyed surveyed(Surface pixels);

/// A picture whose texture holds only the part that is not transparent, and is made when it is first needed. Beside it
/// lie copies of half the size, a quarter and so on, each made once, so that a picture drawn small is as smooth as one
/// painted so.
class TexturedPicture final : public Picture {
public:
    /// One of the copies.
    struct Level {
        Texture texture;
        Affine toTexture;  ///< From the picture's own space to texture coordinates.
    };

    /// `pixels` is called once at most, for ARGB8888 pixels with the alpha that the screen blends, and may give null.
    TexturedPicture(Size size, std::function<Surveyed(Alpha)> pixels) : size_(size), pixels_(std::move(pixels)) {}

    Size size() const override { return size_; }
    /// No other picture has it, nor ever will.
    std::uint64_t serial() const { return serial_; }

    /// False when the pixels turn out to be damaged.
    bool upload(const Screen& screen) const;

    // These need `upload`.
    /// Null when nothing of the picture shows.
    SDL_Texture* texture() const { return levels_.empty() ? nullptr : levels_.front().texture.get(); }
    const Coverage& coverage() const { return coverage_; }
    /// The copy to draw from where one of the picture's pixels covers `scale` pixels on screen: the nearest in size.
    /// Made on the screen's renderer if it is not there yet, which sets the renderer's target for a moment.
    const Level& levelFor(float scale, const Screen& screen) const;

private:
    inline static std::uint64_t count_ = 0;
    Size size_;
    std::uint64_t serial_ = ++count_;
    mutable std::function<Surveyed(Alpha)> pixels_;
    mutable std::vector<Level> levels_;  // some are not made
    mutable Coverage coverage_;
    mutable std::size_t deepest_ = 0;  // the copy of one pixel's width or height
    mutable bool glHalves_ = true;

    Level levelOf(Texture texture, std::size_t level) const;
};

}  // namespace cinema::sdl
