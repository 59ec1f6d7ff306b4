#include "engine/sdl/screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/log.h"

namespace cinema::sdl {
namespace {

/// With no display SDL quietly picks a driver that shows nothing, which only someone who asked for it wants.
bool fellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Mesa's rasterisers that run on the processor copy a frame to the window when it is shown, and keep it to draw on.
bool glKeepsWhatIsShown() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                               [&](const char* word) { return renderer.find(word) != std::string_view::npos; });
}

}  // namespace

Size comfortableSize(Size frame, Size usableDisplay) {
    constexpr float kShare = 0.85f;
    constexpr float kSmallest = 480.f / 768;
    constexpr float kLargest = 1152.f / 768;
    const float scale = std::clamp(fitted(frame, usableDisplay).height * kShare / frame.height, kSmallest, kLargest);
    return {std::round(frame.width * scale), std::round(frame.height * scale)};
}

std::shared_ptr<Screen> Screen::onDisplay(const std::string& title, std::optional<Size> size, bool fullscreen,
                                          GlAttributes gl, Size frame) {
    auto screen = std::make_shared<Screen>();
    if (!screen->video_.started() || fellBackToNothing())
        throw std::runtime_error("There is no display to open a window on.");
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, gl.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, gl.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, gl.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, gl.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, gl.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, gl.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, gl.multisamples);
    // Only a window manager stretches a window over the screen, and a kiosk may have none.
    if (SDL_Rect display; fullscreen && SDL_GetDisplayBounds(0, &display) == 0) size = Size{display.w, display.h};
    if (SDL_Rect usable; !size && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = comfortableSize(frame, {usable.w, usable.h});
    }
    screen->open(title, size.value_or(frame),
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    return screen;
}

std::shared_ptr<Screen> Screen::offscreen(Size size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto screen = std::make_shared<Screen>();
    screen->offscreen_ = true;
    screen->open("", size, SDL_WINDOW_HIDDEN);
    return screen;
}

void Screen::open(const std::string& title, Size size, Uint32 flags) {
    const auto tryRenderer = [&](Uint32 windowFlags, Uint32 rendererFlags) {
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height), windowFlags));
        if (window_) renderer_.reset(SDL_CreateRenderer(window(), -1, rendererFlags));
        return renderer_ != nullptr;
    };
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 vsync = offscreen_ ? 0 : SDL_RENDERER_PRESENTVSYNC;
    if (!tryRenderer(flags | SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED | vsync) &&
        !tryRenderer(flags, SDL_RENDERER_SOFTWARE)) {
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    accelerated_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    // The software renderer draws on the window's own pixels, and off screen nothing is ever swapped.
    keepsWhatIsShown_ = !accelerated_ || offscreen_ || glKeepsWhatIsShown();
    // Filtering colours that are not premultiplied would give every picture a dark fringe.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, premultiplies() ? "linear" : "nearest");
    if (!accelerated_) logLine("There is no GL; drawing with the software renderer.");
    if (std::string_view(info.name).starts_with("opengl")) {
        attachTexture_ = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    }
}

bool Screen::drawOn(SDL_Texture* target, const std::function<bool()>& draw) const {
    SDL_Renderer* renderer = this->renderer();
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    const bool clips = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (target == before) return draw();
    if (SDL_SetRenderTarget(renderer, target) != 0) return false;
    const bool drawn = draw();
    // SDL's GL renderers keep a framebuffer for each size of target, and leave on it the texture last drawn on. GL
    // keeps a texture while a framebuffer holds it, so each that was ever drawn on would keep its pixels for good.
    if (attachTexture_) {
        constexpr unsigned kFramebuffer = 0x8D40;
        constexpr unsigned kColour = 0x8CE0;
        constexpr unsigned kTexture2d = 0x0DE1;
        SDL_RenderFlush(renderer);
        attachTexture_(kFramebuffer, kColour, kTexture2d, 0, 0);
    }
    SDL_SetRenderTarget(renderer, before);
    SDL_RenderSetClipRect(renderer, clips ? &clip : nullptr);
    return drawn;
}

void Screen::present() const {
    if (!offscreen_) return SDL_RenderPresent(renderer());
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace cinema::sdl
