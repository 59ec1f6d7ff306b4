#pragma once

#include <functional>

#include "engine/graphics.h"
#include "engine/sdl/coverage.h"
#include "engine/sdl/screen.h"

namespace cinema::sdl {

/// A picture whose texture holds only the part that is not transparent, and is made when it is first needed.
class TexturedPicture final : public Picture {
public:
    /// `pixels` is called once at most, for ARGB8888 pixels with the alpha that the screen blends, and may give null.
    TexturedPicture(Size size, std::function<Surface(Alpha)> pixels) : size_(size), pixels_(std::move(pixels)) {}

    Size size() const override { return size_; }

    /// False when the pixels turn out to be damaged.
    bool upload(const Screen& screen) const;

    // These need `upload`.
    SDL_Texture* texture() const { return texture_.get(); }
    const Coverage& coverage() const { return coverage_; }
    /// From the picture's own space to texture coordinates.
    Affine toTexture() const;

private:
    Size size_;
    mutable std::function<Surface(Alpha)> pixels_;
    mutable Texture texture_;
    mutable Coverage coverage_;
};

}  // namespace cinema::sdl
