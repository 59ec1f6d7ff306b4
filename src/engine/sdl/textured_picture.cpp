#include "engine/sdl/textured_picture.h"

#include <cmath>
#include <utility>

namespace cinema::sdl {
namespace {

Texture textureOf(const Screen& screen, const SDL_Surface& pixels, const SDL_Rect& box) {
    Texture texture(
        SDL_CreateTexture(screen.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, box.w, box.h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, pixelAt(pixels, box.x, box.y), pixels.pitch) != 0) {
        texture.reset();
    }
    return texture;
}

/// A texture of `texels` whose top left lies at the top left of `held`, each texel as wide as `side` pixels.
Affine toTexture(const Rect& held, Size texels, float side) {
    // The software renderer rounds texels down, so one that falls a hair short would lose a whole pixel.
    constexpr Vec2 kHair{1e-6, 1e-6};
    return Affine::of(kHair, 0, {1 / (texels.width * side), -1 / (texels.height * side)}) *
           Affine::shift({-held.x, -held.top()});
}

}  // namespace

bool TexturedPicture::upload(const Screen& screen) const {
    if (!pixels_) return true;
    const Alpha alpha = screen.premultiplies() ? Alpha::Premultiplied : Alpha::Straight;
    Surface pixels = std::exchange(pixels_, nullptr)(alpha);
    if (!pixels) return false;
    coverage_ = survey(*pixels);
    if (coverage_.bounds.empty()) return true;
    // A shade over the whole frame is all one colour, and then a single texel stretched over it will do.
    if (isOneColour(*pixels)) {
        levels_.push_back(
            {textureOf(screen, *pixels, {0, 0, 1, 1}), toTexture(coverage_.bounds, coverage_.bounds.size(), 1)});
        return levels_.back().texture != nullptr;
    }
    SDL_Rect box = pixelBox(coverage_.bounds, *pixels);
    for (float side = 1;; side *= 2) {
        Texture texture = textureOf(screen, *pixels, box);
        if (!texture) return !levels_.empty();
        levels_.push_back({std::move(texture), toTexture(coverage_.bounds, {box.w, box.h}, side)});
        if (box.w < 2 || box.h < 2) return true;
        pixels = halved(*pixels, box, alpha);
        if (!pixels) return true;
        box = {0, 0, pixels->w, pixels->h};
    }
}

const TexturedPicture::Level& TexturedPicture::levelFor(float scale) const {
    const float halvings = scale > 0 ? std::round(std::log2(1 / scale)) : 0;
    return levels_[static_cast<std::size_t>(std::clamp(halvings, 0.f, static_cast<float>(levels_.size() - 1)))];
}

}  // namespace cinema::sdl
