// The rules of one trolley's track: how it begins, grows, turns and is cut. Nothing here knows of sprites.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace cinema {

/// They go round against the clock.
enum Direction { DirNone = 0, DirRight = 1, DirUp = 2, DirLeft = 3, DirDown = 4 };

/// The rotation of something that is drawn facing up, when it faces that way.
float headingAngle(Direction direction);
/// The turn from one direction to the next: 90 is to the right, -90 to the left and 180 back. None from `DirNone`.
int turnBetween(Direction from, Direction to);
/// The way that an offset points, if it is as long as a step to the next cell and stays in the row or the column.
Direction directionOf(Vec2 offset, Size cell);

class Track {
public:
    /// A cell, and the step that entered it. The start cell takes the direction of the first step out of it.
    struct Stop {
        int cell = 0;
        Direction direction = DirNone;
    };

    Track() = default;
    Track(int startCell, int endCell) : start_Cell(startCell), end_Cell(endCell) {}

    /// Begins again, with the start cell alone.
    void seed() { track_Cells = {{start_Cell, DirNone}}; }
    /// A track neither doubles back nor goes on from its theater.
    bool mayStep(Direction direction) const { return !arrived() && turnBetween(last_Dir(), direction) != 180; }
    void step(int cell, Direction direction);
    /// Takes a cell and all after it off the track, and gives them.
    std::vector<Stop> cutAt(int cell);

    const std::vector<Stop>& stops() const { return track_Cells; }
    bool holds(int cell) const;
    bool startsOn(int cell) const { return cell == start_Cell; }
    bool endsOn(int cell) const { return cell == end_Cell; }
    bool arrived() const { return !track_Cells.empty() && endsOn(last_Cell()); }
    /// The turn that the trolley makes at a stop, counted from 0, to face the next.
    int turnAt(std::size_t stop) const;

    // Only for a track that has been seeded.
    int last_Cell() const { return track_Cells.back().cell; }
    Direction last_Dir() const { return track_Cells.back().direction; }

private:
    int start_Cell = 0;
    int end_Cell = 0;
    std::vector<Stop> track_Cells;
};

}  // namespace cinema
