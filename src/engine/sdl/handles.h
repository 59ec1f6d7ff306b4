// Owners for what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>

namespace cinema::sdl {

// The release function is part of the type, so the deleter holds no state, and unique_ptr does not
// call it for a null handle.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Keeps one of SDL's subsystems started.
class Subsystem {
public:
    // A failed start leaves 0 here, so the destructor then quits no subsystem.
    explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag_); }

    bool started() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

}  // namespace cinema::sdl
