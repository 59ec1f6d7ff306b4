// Small things that scenes ask of their characters.
#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton.h"

namespace cinema {

/// In seconds; 0 when the character has no animation of exactly that name.
float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation);

// A hidden slot keeps its picture and its colour, and is drawn fully transparent.
void HideSlot(Skeleton* skeleton, std::string_view slot);
void ShowSlot(Skeleton* skeleton, std::string_view slot);

}  // namespace cinema
