// The moves of lost and found, for its player and for tests that need them in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::lost_found {

/// Where every customer is while asking.
inline constexpr Vec2 kCustomer{870, 430};

/// The number of the object in the bubble; 0 while it is closed.
int requested(const Player& player);
/// Presses where the object is not covered by one that would be picked first. False when there is no such place.
bool pickUp(Player& player, int object);

}  // namespace cinema::lost_found
