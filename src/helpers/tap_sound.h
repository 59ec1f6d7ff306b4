#pragma once

#include "engine/audio.h"

namespace cinema {

/// The click of every button and every item that is picked up.
inline void TapSound() { playEffect("Tap button.mp3"); }
inline void TapButtonSound() { TapSound(); }

}  // namespace cinema
