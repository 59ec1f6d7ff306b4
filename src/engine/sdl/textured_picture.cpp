#include "engine/sdl/textured_picture.h"

#include <utility>

namespace cinema::sdl {

bool TexturedPicture::upload(const Screen& screen) const {
    if (!pixels_) return true;
    const Surface pixels =
        std::exchange(pixels_, nullptr)(screen.premultiplies() ? Alpha::Premultiplied : Alpha::Straight);
    if (!pixels) return false;
    coverage_ = survey(*pixels);
    if (coverage_.bounds.empty()) return true;
    // A shade over the whole frame is all one colour, and then a single texel stretched over it will do.
    const SDL_Rect box = isOneColour(*pixels) ? SDL_Rect{0, 0, 1, 1} : pixelBox(coverage_.bounds, *pixels);
    texture_.reset(
        SDL_CreateTexture(screen.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, box.w, box.h));
    return SDL_UpdateTexture(texture(), nullptr, pixelAt(*pixels, box.x, box.y), pixels->pitch) == 0;
}

Affine TexturedPicture::toTexture() const {
    const Rect& held = coverage_.bounds;
    // The software renderer rounds texels down, so one that falls a hair short would lose a whole pixel.
    constexpr Vec2 kHair{1e-6, 1e-6};
    return Affine::of(kHair, 0, {1 / held.width, -1 / held.height}) * Affine::shift({-held.x, -held.top()});
}

}  // namespace cinema::sdl
