// The desktop window and its frame loop. Including this does not include SDL.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

union SDL_Event;

namespace cinema::sdl {

class Screen;

class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    Window(const std::string& title, Size size, bool fullscreen, GlAttributes gl);

    /// A platform that draws in this window and plays on the default audio device.
    Platform platform(std::string assetFolder, std::string dataFolder) const;

    /// Runs frames until the window is closed. The left mouse button or a finger is the one touch, Escape is the back
    /// key, and the game is paused while the window is minimised.
    void run(Engine& engine);
    /// Ends `run` after this frame.
    void close() { closed_ = true; }

private:
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowChange(int change, Engine& engine);
    void handlePointer(const SDL_Event& event, Engine& engine);
    Size size() const;

    std::shared_ptr<Screen> screen_;
    std::optional<std::int64_t> pointer_;  // the finger, or the mouse, that is down
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace cinema::sdl
