#include "engine/sdl/textured_picture.h"

#include "engine/log.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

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

/// Half the size, each texel the mean of four, as GL filters a texture drawn at half its size. An odd last row or
/// column is taken twice, as GL clamps at the edge. The renderer's target and clip are left as they were.
Texture halvedByGl(const Screen& screen, SDL_Texture* texture) {
    SDL_Renderer* renderer = screen.renderer();
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const int halfWidth = (width + 1) / 2;
    const int halfHeight = (height + 1) / 2;
    Texture half(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, halfWidth, halfHeight));
    if (!half) return nullptr;

    // Each texel's centre falls between four of the texture's, which filtering weighs alike. An odd last row or
    // column is a strip of its own that samples the middle of the texture's last, since texture coordinates end at 1.
    struct Span {
        float from, to, start, end;  // in texels of the half, and in texture coordinates
    };
    const auto spans = [](int texels) {
        const int even = texels / 2;
        const auto side = static_cast<float>(texels);
        std::vector<Span> spans{{0, static_cast<float>(even), 0, 2 * static_cast<float>(even) / side}};
        if (texels % 2 == 1)
            spans.push_back({spans[0].to, spans[0].to + 1, (side - 0.5f) / side, (side - 0.5f) / side});
        return spans;
    };
    constexpr SDL_Color kWhole{255, 255, 255, 255};
    std::vector<SDL_Vertex> triangles;
    for (const Span& x : spans(width)) {
        for (const Span& y : spans(height)) {
            const auto corner = [&](bool right, bool low) {
                return SDL_Vertex{{right ? x.to : x.from, low ? y.to : y.from},
                                  kWhole,
                                  {right ? x.end : x.start, low ? y.end : y.start}};
            };
            triangles.insert(triangles.end(), {corner(false, false), corner(true, false), corner(true, true),
                                               corner(false, false), corner(true, true), corner(false, true)});
        }
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool drawn = screen.drawOn(half.get(), [&] {
        return SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                                  0) == 0;
    });
    if (!drawn) logLine(std::string("Cannot halve a picture: ") + SDL_GetError());
    return drawn ? std::move(half) : nullptr;
}

}  // namespace

Surveyed surveyed(Surface pixels) {
    if (!pixels) return {};
    Coverage coverage = survey(*pixels);
    const bool oneColour = !coverage.bounds.empty() && isOneColour(*pixels);
    return {std::move(pixels), std::move(coverage), oneColour};
}

bool TexturedPicture::upload(const Screen& screen) const {
    if (!pixels_) return true;
    const Alpha alpha = screen.premultiplies() ? Alpha::Premultiplied : Alpha::Straight;
    Surveyed source = std::exchange(pixels_, nullptr)(alpha);
    if (!source.pixels) return false;
    Surface pixels = std::move(source.pixels);
    coverage_ = std::move(source.coverage);
    if (coverage_.bounds.empty()) return true;
    // A shade over the whole frame is all one colour, and then a single texel stretched over it will do.
    if (source.oneColour) {
        levels_.push_back(
            {textureOf(screen, *pixels, {0, 0, 1, 1}), toTexture(coverage_.bounds, coverage_.bounds.size(), 1)});
        return levels_.back().texture != nullptr;
    }
    SDL_Rect box = pixelBox(coverage_.bounds, *pixels);
    Texture texture = textureOf(screen, *pixels, box);
    if (!texture) return false;
    levels_.push_back(levelOf(std::move(texture), 0));
    // GL halves a texture itself when it is first drawn small. The software renderer cannot, so its copies are made
    // now, from the pixels, which it keeps in memory anyway.
    for (int width = box.w, height = box.h; width > 1 && height > 1; ++deepest_) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
        if (alpha == Alpha::Premultiplied) continue;
        pixels = halved(*pixels, box, alpha);
        box = {0, 0, width, height};
        texture = pixels ? textureOf(screen, *pixels, box) : nullptr;
        if (!texture) break;
        levels_.push_back(levelOf(std::move(texture), levels_.size()));
    }
    return true;
}

TexturedPicture::Level TexturedPicture::levelOf(Texture texture, std::size_t level) const {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    const Affine toTextures = toTexture(coverage_.bounds, {width, height}, static_cast<float>(1 << level));
    return {std::move(texture), toTextures};
}

const TexturedPicture::Level& TexturedPicture::levelFor(float scale, const Screen& screen) const {
    const float halvings = scale > 0 ? std::round(std::log2(1 / scale)) : 0;
    const auto wanted = static_cast<std::size_t>(std::clamp(halvings, 0.f, static_cast<float>(deepest_)));
    if (levels_.size() <= wanted) levels_.resize(wanted + 1);
    // The nearest larger copy that there is, halved as often as it takes. Only the copy asked for is kept, so that
    // a picture that is only ever drawn at an eighth costs a sixty-fourth more.
    std::size_t level = wanted;
    while (!levels_[level].texture) --level;
    Texture made;
    while (level < wanted && glHalves_) {
        Texture half = halvedByGl(screen, made ? made.get() : levels_[level].texture.get());
        glHalves_ = half != nullptr;
        if (!half) break;
        made = std::move(half);
        ++level;
    }
    if (made) levels_[level] = levelOf(std::move(made), level);
    return levels_[level];
}

}  // namespace cinema::sdl
