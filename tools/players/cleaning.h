// The moves of the cleaning, for its player and for tests that need them in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::cleaning {

// Where the finger has to be.
inline constexpr Vec2 kAtBasket{788, 60};
inline constexpr Vec2 kAtBin{80, 60};
/// The floor cleaner's head is then on the sand.
inline constexpr Vec2 kAtSand{540, 400};
/// The man's, the girl's and the mom's.
inline constexpr std::array<Vec2, 3> kLaps{{{690, 340}, {440, 340}, {200, 340}}};

/// Jiggles the pressed finger at a point until the condition holds, for a few seconds at most.
void rubUntil(Player& player, Vec2 point, const std::function<bool()>& condition);

}  // namespace cinema::cleaning
