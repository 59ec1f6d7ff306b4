// The one table of boards. assets/trolley_puzzle/board.j2 reads it too, and draws the maps from it.
#include "phases/trolley_puzzle/layouts.h"

#include <string_view>

#include "app/globals.h"

namespace cinema {
namespace {

/// In a plan, '.' is a cell and '#' is scenery. 'A' to 'E' are the cells on which the trolleys start, and 'a' to 'e'
/// those of their theaters. A blank is neither: it lets part of a row lie a little lower than the rest.
struct Level {
    // Centre of each column from the left. A board with five or six columns leaves the last values
    // at 0, and they are not read because its rows have no such character.
    std::array<int, 7> columnX;
    // Centre of each row from the top, so the values fall as y grows upwards. Two rows may lie
    // almost together: on level 3 they are at 380 and 375, and each has blanks where the other has
    // its cells.
    std::array<int, 6> rowY;
    BoardScales scales;
    // Rows after a board's last one are empty views and give no cells. No row may be longer than
    // `columnX`, which is read at the same index.
    std::array<std::string_view, 6> plan;
    std::array<float, kMostTrolleys> startAngles;
    std::array<float, kMostTrolleys> endAngles;
};

constexpr BoardScales kLarge{.box = 1.15f, .piece = 1.15f};
constexpr BoardScales kMedium{.box = 0.94f};
// Small boards differ from each other in the touch area alone. Trolleys and theaters shrink to
// 0.8, while the track pieces keep the default of 1.
constexpr BoardScales small(float box) { return {.box = box, .trolley = 0.8f}; }

// clang-format off
constexpr Numbered<Level, kLastLevel> kLevels{{{
    // Level 1
    {{195, 319, 442, 566, 688}, {690, 570, 445, 323, 200}, kMedium,
     {".....",
      "A...a",
      ".....",
      ".....",
      "....."},
     {90}, {90}},
    // Level 2
    {{195, 319, 442, 566, 688}, {690, 570, 445, 323, 200}, kMedium,
     {"a.b.c",
      ".....",
      ".....",
      ".....",
      "A.B.C"},
     {0, 0, 0}, {0, 0, 0}},
    // Level 3
    {{135, 287, 440, 595, 750}, {680, 525, 380, 375, 220}, kLarge,
     {".....",
      "B##ab",
      "A##  ",
      "   ..",
      "....."},
     {0, 0}, {90, 90}},
    // Level 4
    {{135, 288, 442, 597, 750}, {680, 526, 373, 219}, kLarge,
     {"A....",
      ".#.b.",
      ".a.#.",
      "....B"},
     {0, 0}, {90, 90}},
    // Level 5
    {{135, 288, 442, 597, 750}, {680, 526, 373, 219}, kLarge,
     {".....",
      ".A.a.",
      ".c#C.",
      "b...B"},
     {0, 0, 0}, {0, 90, 90}},
    // Level 6
    {{195, 319, 442, 566, 688}, {690, 570, 445, 323, 200}, kMedium,
     {"...BD",
      "bd...",
      ".....",
      "CA.#.",
      "...ca"},
     {90, 180, 90, 180}, {0, 0, 0, 0}},
    // Level 7
    {{195, 319, 442, 566, 688}, {690, 570, 445, 323, 200}, kMedium,
     {"b#aB.",
      ".#...",
      ".A#..",
      ".....",
      "....."},
     {0, -90}, {0, 0}},
    // Level 8
    {{184, 285, 388, 490, 593, 695}, {705, 604, 501, 399, 296, 194}, small(0.8f),
     {"###...",
      "....b.",
      "...a..",
      "......",
      "....B.",
      "cAC..."},
     {180, -90, -90}, {0, 0, 90}},
    // Level 9
    {{186, 288, 391, 493, 596, 698}, {700, 599, 496, 394, 291, 189}, small(0.8f),
     {"##....",
      "#...B.",
      "CA##..",
      "..##..",
      ".c..b.",
      "a....."},
     {90, -90, 90}, {0, 90, 0}},
    // Level 10
    {{135, 236, 339, 441, 543, 645, 748}, {700, 599, 496, 394, 291, 190}, small(0.78f),
     {".......",
      ".......",
      "..c##..",
      "...#...",
      "...#A..",
      "baCB..."},
     {180, 180, 180}, {90, 90, 90}},
    // Level 11
    {{197, 319, 442, 566, 688}, {690, 569, 445, 323, 200}, kMedium,
     {"b...c",
      "..a..",
      "A.d..",
      "..B..",
      "DC..."},
     {90, -90, 180, 180}, {0, 0, 90, 0}},
    // Level 12
    {{128, 250, 373, 496, 618, 741}, {691, 569, 446, 324, 201}, kMedium,
     {"A...ac",
      "......",
      "Cb....",
      "....d.",
      "DB...."},
     {180, 180, 180, 180}, {0, 0, 0, 0}},
    // Level 13
    {{197, 319, 442, 566, 688}, {690, 569, 445, 323, 200}, kMedium,
     {"DbC.A",
      "....c",
      "...a.",
      ".....",
      "d...B"},
     {90, 90, 90, 90}, {90, 90, 90, 90}},
    // Level 14
    {{186, 288, 391, 493, 595, 698}, {700, 599, 496, 394, 291, 189}, small(0.79f),
     {"......",
      "....D.",
      ".d###.",
      "C##.B.",
      "A#b.a.",
      ".....c"},
     {90, 0, 90, 0}, {90, 0, 90, 90}},
    // Level 15
    {{186, 288, 391, 493, 595, 698}, {700, 599, 496, 394, 291, 189}, small(0.79f),
     {".....A",
      ".bD...",
      "..B##.",
      ".#.##.",
      ".#c.d.",
      "..a..C"},
     {-90, -90, -90, -90}, {90, 90, 90, 90}},
    // Level 16
    {{186, 288, 391, 493, 595, 698}, {700, 599, 496, 394, 291, 189}, small(0.79f),
     {"....Db",
      "dA##..",
      "..##B.",
      ".E.c..",
      ".a..e.",
      "C....."},
     {0, 0, 0, 0, 0}, {0, 90, 0, 90, 0}},
    // Level 17
    {{186, 288, 391, 493, 595, 698}, {700, 599, 496, 394, 291, 189}, small(0.79f),
     {"C...BD",
      "......",
      ".bd##c",
      "...##.",
      "A.....",
      ".....a"},
     {0, 0, 0, 0}, {90, 90, 90, 90}},
    // Level 18
    {{134, 236, 339, 441, 543, 646, 748}, {700, 599, 496, 393, 291, 189}, small(0.79f),
     {"A......",
      "#....d.",
      "D...B..",
      "c#b.e.C",
      ".#E.a..",
      "......."},
     {0, 0, -90, 0, 0}, {0, 90, 90, 0, 0}},
    // Level 19
    {{134, 236, 339, 441, 543, 646, 748}, {700, 599, 496, 393, 291, 189}, small(0.79f),
     {"#eA#b.C",
      "...#...",
      ".a.D...",
      "...cd..",
      "..B....",
      "E......"},
     {0, 180, 0, 180, 180}, {0, 0, 0, 0, 0}},
    // Level 20
    {{134, 236, 339, 441, 543, 646, 748}, {700, 599, 496, 393, 291, 189}, small(0.79f),
     {"Ca..EcB",
      ".#.....",
      ".#.e...",
      "...A..D",
      "d....b.",
      "......."},
     {180, 0, 180, 180, 180}, {90, 90, 90, 90, 90}},
}}};
// clang-format on

constexpr Layout layOut(const Level& level) {
    Layout layout;
    layout.scales = level.scales;
    for (std::size_t row = 0; row < level.plan.size(); ++row) {
        for (std::size_t column = 0; column < level.plan[row].size(); ++column) {
            const char mark = level.plan[row][column];
            // Scenery and blanks use up a column but no number. On level 4 the first row takes
            // cells 1 to 5; in the next, ".#.b.", the '#' is passed over, so 'b' becomes cell 8 at
            // x 597.
            if (mark == '#' || mark == ' ') continue;
            // The count is raised before it is used, so cells start at 1 and the 0 in a fresh
            // `Journey` stands for no cell.
            layout.cell_Center[++layout.cells] = {level.columnX[column], level.rowY[row]};
            // Small letters are tested first because they follow the capitals in ASCII; '.' comes
            // before both and matches neither. 'c' gives 3, the same journey that 'C' starts,
            // whichever of the two is met first.
            if (mark >= 'a') {
                layout.journeys[mark - 'a' + 1].end_Cell = layout.cells;
            } else if (mark >= 'A') {
                layout.journeys[mark - 'A' + 1].start_Cell = layout.cells;
                // Capitals alone count as trolleys. A plan's letters must run on from 'A' without
                // a gap, because the loop below visits journeys 1 to `trolleys`.
                ++layout.trolleys;
            }
        }
    }
    // This waits for the scan to end, when the number of trolleys is known. Journeys count from 1
    // and the angles from 0: on level 8, trolley 3 takes entry 2 of each list, so it starts at -90
    // and its theater stands at 90.
    for (int t = 1; t <= layout.trolleys; ++t) {
        layout.journeys[t].start_Angle = level.startAngles[t - 1];
        layout.journeys[t].end_Angle = level.endAngles[t - 1];
    }
    return layout;
}

// Lays out each board at compile time and compares its counts with `LevelMaxBox` and
// `LevelMaxTroly`. A plan edited without those tables stops the build at the assertion below.
constexpr bool plansHaveTheirSizes() {
    for (int level = 1; level <= kLastLevel; ++level) {
        const Layout layout = layOut(kLevels[level]);
        if (layout.cells != LevelMaxBox[level] || layout.trolleys != LevelMaxTroly[level]) return false;
    }
    return true;
}
static_assert(plansHaveTheirSizes());

}  // namespace

// `level` runs from 1 to `kLastLevel`. The layout is worked out afresh on each call and returned
// by value.
Layout layoutOf(int level) { return layOut(kLevels[level]); }

}  // namespace cinema
