// The letters in which the jobs write their few words.
#pragma once

#include "engine/label.h"

namespace cinema {

inline constexpr const char* kRoundedFont = "Arial Rounded MT Bold";

/// For the card on which the judges and the trolley puzzle make their announcements.
inline TextStyle goldLetters(float size) {
    return {.font = kRoundedFont, .size = size, .colour{238, 200, 67}, .outline{160, 45, 30}, .outlineWidth = 2};
}

}  // namespace cinema
