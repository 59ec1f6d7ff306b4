// The moves of the flashlight usher, for its player and for tests that need them in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::flashlight {

inline constexpr const char* kRestingTorch = "Phs8_Flash_Light_View_Torch_Off.png";
/// Where the light falls, from the finger.
inline constexpr Vec2 kLight{20, 300};

/// The number of the portrait in the bubble; 0 while it is closed.
int wanted(const Player& player);
/// Where the face is that the portrait shows.
Vec2 faceOf(const Player& player, int portrait);
/// False while the torch is moving.
bool pickUpTorch(Player& player);

}  // namespace cinema::flashlight
