// The moves of the trolley puzzle, for its player and for tests that need them in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::trolley_puzzle {

/// Points on screen: the middles of the cells from a trolley to its theater.
using Route = std::vector<Vec2>;

/// The floor tiles of the map, row by row from the top left.
std::vector<Rect> tiles(const Player& player);
/// A route for each trolley, no two through one cell. None while there is nothing to draw.
std::vector<Route> findRoutes(const Player& player);
/// Takes the trolley on the route's first cell, draws the route, and lifts.
void draw(Player& player, const Route& route);

}  // namespace cinema::trolley_puzzle
