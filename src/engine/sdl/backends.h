// The engine's SDL backends, for hosts and tools. Including this does not include SDL.
#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/graphics.h"

namespace cinema::sdl {

/// Needs no display, and costs next to nothing until it is asked to draw: only then does it start GL and decode.
std::unique_ptr<Graphics> headlessGraphics();

/// Needs no display, but works as a window of that size does. `present` returns when the frame is fully drawn.
std::unique_ptr<Graphics> offscreenGraphics(Size size);

/// The default audio device. Without one it logs a line and gives the silent speaker.
std::unique_ptr<Speaker> openSpeaker();

}  // namespace cinema::sdl
