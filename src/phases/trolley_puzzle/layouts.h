// The twenty boards: where their cells lie, and where each trolley starts and has to go.
#pragma once

#include "engine/geometry.h"
#include "helpers/numbered.h"

namespace cinema {

inline constexpr int kMostCells = 40;
inline constexpr int kMostTrolleys = 5;

/// The scales at which a board shows its parts.
struct BoardScales {
    float box = 1;      ///< A cell's touch area.
    float piece = 1;    ///< The pieces of track.
    float trolley = 1;  ///< Trolleys and theaters.
};

/// One trolley's errand. The angles are those at which it and its theater stand until a track turns them.
struct Journey {
    int start_Cell = 0;
    int end_Cell = 0;
    float start_Angle = 0;
    float end_Angle = 0;
};

/// Cells are numbered row by row from the top left.
struct Layout {
    int cells = 0;
    int trolleys = 0;
    BoardScales scales;
    Numbered<Vec2, kMostCells> cell_Center;
    Numbered<Journey, kMostTrolleys> journeys;
};

Layout layoutOf(int level);

}  // namespace cinema
