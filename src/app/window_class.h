#pragma once

#include "engine/geometry.h"

namespace cinema {

/// Records the real window's size, and the class of device that it stands for, in the globals.
void classifyWindow(Size window);

}  // namespace cinema
