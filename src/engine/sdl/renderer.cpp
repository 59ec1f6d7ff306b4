#include "engine/sdl/renderer.h"

#include <array>
#include <cmath>
#include <filesystem>

#include "engine/files.h"
#include "engine/journal.h"
#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/png.h"
#include "engine/sdl/textured_picture.h"

namespace cinema::sdl {
namespace {

/// From the top left: only then does the software renderer see an upright box, which it copies exactly and fast.
std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {{{box.x, box.top()}, {box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}}};
}

/// What is left of a convex polygon where `depth` is not negative.
std::vector<Vec2> keepInside(const std::vector<Vec2>& polygon, auto depth) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) kept.push_back(from);
        if (depth(from) * depth(to) < 0) kept.push_back(mix(from, to, depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

std::vector<Vec2> clipped(std::span<const Vec2> outline, const Rect& box) {
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    polygon = keepInside(polygon, [&](Vec2 point) { return point.x - box.x; });
    polygon = keepInside(polygon, [&](Vec2 point) { return point.y - box.y; });
    polygon = keepInside(polygon, [&](Vec2 point) { return box.right() - point.x; });
    return keepInside(polygon, [&](Vec2 point) { return box.top() - point.y; });
}

}  // namespace

SDL_Rect viewIn(Size output, Size frame) {
    const Rect view = fitted(frame, output);
    const int width = std::max(1, static_cast<int>(std::lround(view.width)));
    const int height = std::max(1, static_cast<int>(std::lround(view.height)));
    return {(static_cast<int>(output.width) - width) / 2, (static_cast<int>(output.height) - height) / 2, width,
            height};
}

std::unique_ptr<Graphics> headlessGraphics() { return std::make_unique<Renderer>(nullptr); }

std::unique_ptr<Graphics> offscreenGraphics(Size size) { return std::make_unique<Renderer>(Screen::offscreen(size)); }

std::shared_ptr<Picture> Renderer::loadPicture(const std::string& path) {
    const auto size = pngSize(path);
    if (!size) return nullptr;
    auto picture = std::make_shared<TexturedPicture>(*size, [path, late = !decodesEarly_](Alpha alpha) {
        Surface pixels = decodePng(path, alpha);
        if (!pixels && late) journal().missing(std::filesystem::path(path).filename());
        return pixels;
    });
    return !decodesEarly_ || picture->upload(*screen_) ? picture : nullptr;
}

std::shared_ptr<Picture> Renderer::renderText(const std::string& text, const TextStyle& style) {
    if (!typesetter_) typesetter_.emplace();
    auto pixels = std::make_shared<Surface>(typesetter_->render(text, style));
    if (!*pixels) return nullptr;
    return std::make_shared<TexturedPicture>(Size{(*pixels)->w, (*pixels)->h}, [pixels](Alpha alpha) {
        if (alpha == Alpha::Premultiplied) premultiply(**pixels, {0, 0, (*pixels)->w, (*pixels)->h});
        return std::move(*pixels);
    });
}

Screen& Renderer::screen(Size sizeIfNew) {
    if (!screen_) screen_ = Screen::offscreen(sizeIfNew);
    return *screen_;
}

void Renderer::present(Size frame, const Drawing& drawing) {
    const Screen& target = screen(frame);
    paintTarget(frame, drawing);
    target.present();
}

bool Renderer::savePng(const std::string& path, Size frame, const Drawing& drawing) {
    SDL_Renderer* renderer = screen(frame).renderer();
    const int width = static_cast<int>(frame.width);
    const int height = static_cast<int>(frame.height);
    const Texture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    std::string png;
    if (target && pixels && SDL_SetRenderTarget(renderer, target.get()) == 0) {
        paintTarget(frame, drawing);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0)
            png = encodePng(*pixels);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (png.empty()) logLine("Cannot draw " + path + ": " + SDL_GetError());
    return !png.empty() && replaceFile(path, png);
}

void Renderer::paintTarget(Size frame, const Drawing& drawing) {
    SDL_Renderer* renderer = screen_->renderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect view = viewIn({width, height}, frame);
    frame_ = {{}, frame};
    frameToPixels_ = Affine::of({view.x, view.y + view.h}, 0, {view.w / frame.width, -view.h / frame.height});
    SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, 255);
    SDL_RenderClear(renderer);
    // Pictures reach past the frame, and must not show on the bars.
    SDL_RenderSetClipRect(renderer, &view);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &view);
    drawing();
    flush();
    SDL_RenderSetClipRect(renderer, nullptr);
}

const TexturedPicture* Renderer::readyToDraw(const Picture& picture, const Rect& region, const Affine& toFrame,
                                             Paint paint) {
    if (paint.tint.a == 0 || !toFrame.apply(region).intersects(frame_)) return nullptr;
    const auto& ours = static_cast<const TexturedPicture&>(picture);
    ours.upload(*screen_);
    return ours.texture() ? &ours : nullptr;
}

void Renderer::drawRegion(const Picture& picture, const Rect& region, const Affine& toFrame, Paint paint) {
    const TexturedPicture* ready = readyToDraw(picture, region, toFrame, paint);
    if (!ready) return;
    const TexturedPicture::Level& level = ready->levelFor(scaleOf(toFrame), *screen_);
    const auto add = [&](const Rect& box, SDL_BlendMode blend) {
        if (!box.empty()) {
            addPolygon({level.texture.get(), blend}, cornersOf(box), toFrame, level.toTexture, colourFor(paint));
        }
    };

    // Box by box pays only for a large picture, and leaves no cracks only while it is upright. A smaller copy blurs
    // the edges of the solid boxes, so it is drawn whole.
    constexpr float kLargeArea = 200 * 200;
    const Coverage& coverage = ready->coverage();
    const bool whole = region == Rect{{}, picture.size()};
    const bool full = level.texture.get() == ready->texture();
    if (!whole || !full || !toFrame.axisAligned() || region.width * region.height < kLargeArea) {
        return add(region.overlap(coverage.bounds), blendFor(paint));
    }
    const bool covers = paint.tint.a == 255 && !paint.additive;
    for (const Rect& box : coverage.solid) add(box, covers ? SDL_BLENDMODE_NONE : blendFor(paint));
    for (const Rect& box : coverage.blended) add(box, blendFor(paint));
}

void Renderer::drawShape(const Picture& picture, std::span<const Vec2> outline, const Affine& toFrame, Paint paint) {
    if (const TexturedPicture* ready = readyToDraw(picture, {{}, picture.size()}, toFrame, paint)) {
        const TexturedPicture::Level& level = ready->levelFor(scaleOf(toFrame), *screen_);
        addPolygon({level.texture.get(), blendFor(paint)}, clipped(outline, ready->coverage().bounds), toFrame,
                   level.toTexture, colourFor(paint));
    }
}

float Renderer::scaleOf(const Affine& toFrame) const {
    const Affine toPixels = frameToPixels_ * toFrame;
    return std::sqrt(std::abs(toPixels.xAxis.x * toPixels.yAxis.y - toPixels.xAxis.y * toPixels.yAxis.x));
}

void Renderer::fillShape(std::span<const Vec2> convexOutline, Colour colour) {
    addPolygon({}, convexOutline, {}, {}, {colour.r, colour.g, colour.b, colour.a});
}

SDL_BlendMode Renderer::blendFor(Paint paint) const {
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (screen_->premultiplies()) return premultiplied;
    return paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color Renderer::colourFor(Paint paint) const {
    const auto [r, g, b, a] = paint.tint;
    if (!screen_->premultiplies()) return {r, g, b, a};
    // Premultiplied, light that hides nothing behind it is just a colour without alpha.
    const auto weighted = [alpha = a](Uint8 channel) { return static_cast<Uint8>(channel * alpha / 255); };
    return {weighted(r), weighted(g), weighted(b), paint.additive ? Uint8{0} : a};
}

void Renderer::addPolygon(Brush brush, std::span<const Vec2> corners, const Affine& toFrame, const Affine& toTexture,
                          SDL_Color colour) {
    if (brush != brush_) flush();
    brush_ = brush;
    const Affine toPixels = frameToPixels_ * toFrame;
    const auto vertex = [&](Vec2 corner) {
        const Vec2 at = toPixels.apply(corner);
        const Vec2 texel = toTexture.apply(corner);
        return SDL_Vertex{{at.x, at.y}, colour, {std::clamp(texel.x, 0.f, 1.f), std::clamp(texel.y, 0.f, 1.f)}};
    };
    // The software renderer copies any two triangles that make an upright box as if their picture were upright too.
    // A third between them, of no size, keeps it from noticing.
    const bool keepApart = !screen_->premultiplies() && !toFrame.axisAligned();
    for (std::size_t i = 2; i < corners.size(); ++i) {
        if (keepApart) triangles_.insert(triangles_.end(), 3, vertex(corners[0]));
        triangles_.insert(triangles_.end(), {vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])});
    }
}

void Renderer::flush() {
    if (triangles_.empty()) return;
    SDL_Renderer* renderer = screen_->renderer();
    if (brush_.texture) {
        SDL_SetTextureBlendMode(brush_.texture, brush_.blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, brush_.blend);
    }
    SDL_RenderGeometry(renderer, brush_.texture, triangles_.data(), static_cast<int>(triangles_.size()), nullptr, 0);
    triangles_.clear();
}

}  // namespace cinema::sdl
