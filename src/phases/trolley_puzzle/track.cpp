/*
 * Keeps a trolley's track as a list of stops and does the direction arithmetic behind it.
 * `directionOf` sorts an offset into a heading, `step` stores that heading with the cell it
 * enters, and `turnAt` compares two neighbouring stops to find the trolley's turn. A track must be
 * seeded before its first `step`, which reads the last stop.
 */
#include "phases/trolley_puzzle/track.h"

#include <array>
#include <cmath>

namespace cinema {

float headingAngle(Direction direction) {
    constexpr std::array<float, 5> kAngles{0, 90, 0, -90, 180};
    return kAngles.at(direction);
}

int turnBetween(Direction from, Direction to) {
    constexpr std::array kByQuartersLeft{0, -90, 180, 90};
    // Adding 4 keeps the remainder from going negative: up to right is (1 - 2 + 4) % 4 = 3, a turn
    // of 90.
    return from == DirNone ? 0 : kByQuartersLeft.at((to - from + 4) % 4);
}

Direction directionOf(Vec2 offset, Size cell) {
    constexpr float kShortestStep = 80;
    if (length(offset) >= 1.5f * cell.height) return DirNone;
    if (std::abs(offset.x) > kShortestStep && std::abs(offset.y) < cell.height / 2)
        return offset.x > 0 ? DirRight : DirLeft;
    if (std::abs(offset.y) > kShortestStep && std::abs(offset.x) < cell.width / 2)
        return offset.y > 0 ? DirUp : DirDown;
    return DirNone;
}

void Track::step(int cell, Direction direction) {
    // Copying the first heading to the start cell makes the turn there 0.
    if (last_Dir() == DirNone) track_Cells.back().direction = direction;
    track_Cells.push_back({cell, direction});
}

std::vector<Track::Stop> Track::cutAt(int cell) {
    const auto first = std::ranges::find(track_Cells, cell, &Stop::cell);
    std::vector<Stop> removed(first, track_Cells.end());
    track_Cells.erase(first, track_Cells.end());
    return removed;
}

bool Track::holds(int cell) const { return std::ranges::find(track_Cells, cell, &Stop::cell) != track_Cells.end(); }

int Track::turnAt(std::size_t stop) const {
    if (stop + 1 >= track_Cells.size()) return 0;
    return turnBetween(track_Cells[stop].direction, track_Cells[stop + 1].direction);
}

}  // namespace cinema
