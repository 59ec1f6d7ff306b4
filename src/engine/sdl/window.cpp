#include "engine/sdl/window.h"

#include <array>
#include <chrono>
#include <thread>

#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/renderer.h"

namespace cinema::sdl {

/// A mouse or finger event, whichever it was.
struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    std::int64_t pointer;
    Vec2 place;  // in fractions of the window, from its top left
};

namespace {

/// Keeps frames an interval apart, whether or not presenting waits for the display.
class Pacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last.
    double nextFrame(double interval) {
        const Moment last = due_;
        due_ = std::max<Moment>(last + Seconds(interval), Clock::now());
        std::this_thread::sleep_until(due_);
        return (due_ - last).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<Clock, Seconds>;

    Moment due_ = Clock::now();
};

class SdlDesktop final : public Desktop {
    void showMessageBox(const std::string& title, const std::string& text) override {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
            Desktop::showMessageBox(title, text);
        }
    }

    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) logLine("Cannot open " + url + ": " + SDL_GetError());
    }
};

constexpr std::int64_t kMouse = INT64_MIN;

std::optional<PointerEvent> pointerEventOf(const SDL_Event& event, Size window) {
    using enum PointerEvent::Kind;
    const auto mouse = [&](PointerEvent::Kind kind, float x, float y) {
        return PointerEvent{kind, kMouse, {x / window.width, y / window.height}};
    };
    const auto finger = [&](PointerEvent::Kind kind) {
        return PointerEvent{kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return mouse(Move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(Down);
        case SDL_FINGERMOTION: return finger(Move);
        case SDL_FINGERUP: return finger(Up);
        default: return std::nullopt;
    }
}

/// Whether the mouse's left button is down now, as the display tells it rather than SDL's events.
bool leftButtonIsDown() { return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; }

}  // namespace

FramePoint framePointOf(Vec2 place, Size window, Size frame) {
    const Rect view = fitted(frame, window);
    const Vec2 inView{(place.x * window.width - view.x) / view.width, (place.y * window.height - view.y) / view.height};
    // A finger that is dragged off the frame stays at its edge.
    return {.place = {std::clamp(inView.x, 0.f, 1.f) * frame.width, std::clamp(1 - inView.y, 0.f, 1.f) * frame.height},
            .inFrame = inView.x >= 0 && inView.x <= 1 && inView.y >= 0 && inView.y <= 1};
}

Window::Window(const std::string& title, std::optional<Size> size, bool fullscreen, GlAttributes gl, Size frame)
    : frame_(frame) {
    // One press is a finger or the mouse, never both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    screen_ = Screen::onDisplay(title, size, fullscreen, gl, frame);
}

Platform Window::platform(std::string assetFolder, std::string dataFolder) const {
    return {.assetFolder = std::move(assetFolder),
            .dataFolder = std::move(dataFolder),
            .graphics = std::make_unique<Renderer>(screen_),
            .speaker = openSpeaker(),
            .desktop = std::make_unique<SdlDesktop>(),
            .windowSize = fitted(frame_, size()).size()};
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(screen_->window(), &width, &height);
    return {width, height};
}

void Window::run(Engine& engine) {
    Pacer pacer;
    while (!closed_) {
        engine.present();
        const double seconds = pacer.nextFrame(engine.director.frameInterval());
        SDL_Event event;
        while (!closed_ && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) handle(event, engine);
        noticeMissedRelease();
        engine.advance(seconds);
    }
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: return close();
        case SDL_WINDOWEVENT: return handleWindowChange(event.window.event, engine);
        case SDL_RENDER_TARGETS_RESET: return engine.graphics->redrawWhole();
        case SDL_RENDER_DEVICE_RESET: return engine.graphics->deviceLost();
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine.input.keyReleased(KeyCode::Back);
            return;
        default: return handlePointer(event, engine);
    }
}

void Window::handleWindowChange(int change, Engine& engine) {
    // What the window showed may be gone, or on another display.
    constexpr std::array kLosesWhatIsShown{SDL_WINDOWEVENT_SHOWN,          SDL_WINDOWEVENT_EXPOSED,
                                           SDL_WINDOWEVENT_RESIZED,        SDL_WINDOWEVENT_SIZE_CHANGED,
                                           SDL_WINDOWEVENT_MAXIMIZED,      SDL_WINDOWEVENT_RESTORED,
                                           SDL_WINDOWEVENT_DISPLAY_CHANGED};
    if (std::ranges::find(kLosesWhatIsShown, change) != kLosesWhatIsShown.end()) engine.graphics->redrawWhole();
    const bool minimised = (SDL_GetWindowFlags(screen_->window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || minimised) {
        engine.input.liftFinger();
        pointer_.reset();
    }
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
        noticeMissedRelease();
        mouseSeen_.reset();
        focused_ = true;
    }
    if (minimised == minimised_) return;
    minimised_ = minimised;
    minimised ? engine.pause() : engine.resume();
}

void Window::handlePointer(const SDL_Event& event, Engine& engine) {
    const Size window = size();
    const auto touch = pointerEventOf(event, window);
    if (!touch) return;
    if (touch->pointer == kMouse) {
        using enum PointerEvent::Kind;
        if (releaseMissed_ && focused_ && (touch->kind == Up || (touch->kind == Move && leftButtonIsDown()))) {
            // The press that SDL took for no change was made where the mouse was last seen.
            releaseMissed_ = false;
            handleTouch({Down, kMouse, mouseSeen_.value_or(touch->place)}, window, engine);
        }
        if (touch->kind != Move) {
            mouseHeld_ = touch->kind == Down;
            releaseMissed_ = false;
        }
        mouseSeen_ = touch->place;
    }
    handleTouch(*touch, window, engine);
}

void Window::noticeMissedRelease() {
    // Once the focus has gone, SDL may not hear of the button's release outside the window. Holding the button still,
    // it then takes the next press for no change, and reports only its release.
    if (mouseHeld_ && !focused_ && !leftButtonIsDown()) releaseMissed_ = true;
}

void Window::handleTouch(const PointerEvent& touch, Size window, Engine& engine) {
    const Size frame = engine.director.windowSize();
    const FramePoint point = framePointOf(touch.place, window, frame);
    if (touch.kind == PointerEvent::Kind::Down && !pointer_ && point.inFrame) pointer_ = touch.pointer;
    if (pointer_ != touch.pointer) return;

    switch (touch.kind) {
        case PointerEvent::Kind::Down: return engine.input.fingerDown(point.place);
        case PointerEvent::Kind::Move: return engine.input.fingerMoved(point.place);
        case PointerEvent::Kind::Up: pointer_.reset(); return engine.input.fingerUp(point.place);
    }
}

}  // namespace cinema::sdl
