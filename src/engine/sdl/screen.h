#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"
#include "engine/sdl/handles.h"

namespace cinema::sdl {

/// A window of the frame's shape, about 85% of the display's usable height, within 640 x 480 and 1536 x 1152 for a
/// frame of 4:3.
Size comfortableSize(Size frame, Size usableDisplay);

/// An SDL window with its renderer: GL if there is any, else software.
class Screen {
public:
    /// Both throw `std::runtime_error` when there is nothing to draw on.
    /// Without a size, the window is of the frame's shape and as large as `comfortableSize` makes it.
    static std::shared_ptr<Screen> onDisplay(const std::string& title, std::optional<Size> size, bool fullscreen,
                                             GlAttributes gl, Size frame);
    static std::shared_ptr<Screen> offscreen(Size size);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    /// GL blends premultiplied colours, which filter without dark fringes; the software renderer cannot.
    bool premultiplies() const { return accelerated_; }

    /// Whether the window's pixels still hold the frame last shown when the next is drawn, so that it can be drawn
    /// only where it differs. Where a GPU shows frames, they take turns in buffers that are left undefined.
    bool keepsWhatIsShown() const { return keepsWhatIsShown_; }
    /// For a test of what is drawn where it is not.
    void forgetWhatIsShown() { keepsWhatIsShown_ = false; }

    /// Shows the frame. Off screen, where nothing would wait for it, this waits until it is drawn.
    void present() const;

    /// Runs `draw` with a texture made as a target drawn on, then draws on what it drew on before, with the clip that
    /// was set. Gives what `draw` gives, and false when the texture cannot be drawn on.
    bool drawOn(SDL_Texture* target, const std::function<bool()>& draw) const;

private:
    void open(const std::string& title, Size size, Uint32 flags);

    Subsystem video_{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    bool accelerated_ = false;
    bool offscreen_ = false;
    bool keepsWhatIsShown_ = false;
    using AttachTexture = void (*)(unsigned target, unsigned attachment, unsigned kind, unsigned texture, int level);
    AttachTexture attachTexture_ = nullptr;  // where GL draws
};

}  // namespace cinema::sdl
