// The highest level that the player has opened, which is kept from one launch to the next.
#pragma once

#include <algorithm>

#include "app/globals.h"
#include "engine/settings.h"

namespace cinema {

/// The first level is open whatever the store says.
inline int highestOpenLevel() { return std::max(1, settings().getInt(stored::kHighestLevel)); }

/// Finishing the highest open level opens the next; replaying an earlier one changes nothing.
inline void recordFinished(int level) {
    if (level != highestOpenLevel()) return;
    settings().set(stored::kLaunchedBefore, true);
    settings().store(stored::kHighestLevel, std::min(level + 1, kLastLevel));
}

}  // namespace cinema
