// The desktop window and its frame loop. Including this does not include SDL.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"

union SDL_Event;

namespace cinema::sdl {

class Screen;
struct PointerEvent;

/// Where a touch falls in the frame, which keeps its shape in the window with bars beside it.
struct FramePoint {
    Vec2 place;  ///< In frame units, from the bottom left; on the nearest edge when the touch is on a bar.
    bool inFrame = false;
};
/// `place` is in fractions of the window, from its top left.
FramePoint framePointOf(Vec2 place, Size window, Size frame);

/// A touch that starts on a bar is ignored, from its press to its lift.
class Window {
public:
    /// Shows a frame of the proportions of `frame`, as large as fits, with bars beside it. Without a size the window is
    /// as large as sits comfortably on the display. Throws `std::runtime_error` when there is no display.
    Window(const std::string& title, std::optional<Size> size, bool fullscreen, GlAttributes gl, Size frame);

    /// A platform that draws in this window and plays on the default audio device. Its window size is that of the
    /// frame's place in the window.
    Platform platform(std::string assetFolder, std::string dataFolder) const;

    /// Runs frames until the window is closed. The left mouse button or a finger is the one touch, Escape is the back
    /// key, and the game is paused while the window is minimised. A touch that is held as the window loses the focus
    /// is lifted where it was, and the first press after the focus comes back is a press. A window that was covered,
    /// restored, resized or moved to another display is drawn whole again.
    void run(Engine& engine);
    /// Ends `run` after this frame.
    void close() { closed_ = true; }

private:
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowChange(int change, Engine& engine);
    void handlePointer(const SDL_Event& event, Engine& engine);
    void handleTouch(const PointerEvent& touch, Size window, Engine& engine);
    void noticeMissedRelease();
    Size size() const;

    Size frame_;
    std::shared_ptr<Screen> screen_;
    std::optional<std::int64_t> pointer_;  // the finger, or the mouse, that is down
    bool focused_ = false;
    bool mouseHeld_ = false;         // the left button, as SDL's events have told it
    bool releaseMissed_ = false;     // SDL holds the left button, which the mouse let go of while the focus was away
    std::optional<Vec2> mouseSeen_;  // where the mouse was last seen since the focus came back
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace cinema::sdl
