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
// The same for every slot whose name contains the text.
void HideSlotSubStr(Skeleton* skeleton, std::string_view text);
void ShowSlotSubStr(Skeleton* skeleton, std::string_view text);

/// Whether that animation runs on track 0, the one below the game's own.
bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view animation);

inline constexpr const char* kNoTapAnimation = "Not found";
/// One of the animations with "tap" in their name, in any case, or `kNoTapAnimation`. Its index becomes the
/// skeleton's tag.
std::string GetRandomTapAnimation(Skeleton* skeleton);

// For getting to know a character: a line in the log for each.
void PrintAllAnimation(const Skeleton* skeleton);
void PrintAllSlots(const Skeleton* skeleton);
void PrintAllBones(const Skeleton* skeleton);
void PrintAllBonesPosition(const Skeleton* skeleton);

}  // namespace cinema
