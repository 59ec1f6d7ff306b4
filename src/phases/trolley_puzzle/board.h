// One level's cells, trolleys and theaters, with the tracks on them. It keeps the pictures in step with the tracks.
#pragma once

#include "helpers/stagecraft.h"
#include "phases/trolley_puzzle/layouts.h"
#include "phases/trolley_puzzle/track.h"

namespace cinema {

/// Rests at its layer's origin, so the two share their points. Trolleys and cells go by their numbers.
class Board final : public Node {
public:
    static constexpr int kNone = 0;

    explicit Board(int level);

    int trolleys() const { return layout.trolleys; }
    Sprite* trolley(int t) const { return trolley_Sprite[t]; }
    const Track& track(int t) const { return tracks[t]; }
    const Journey& journey(int t) const { return layout.journeys[t]; }
    Vec2 centreOf(int cell) const { return layout.cell_Center[cell]; }
    /// One of the pictures that each trolley has in its own colour: "troly", "stand", "touch"...
    std::string picture(int t, const std::string& part) const;

    /// `kNone` on scenery, and in the thin gaps between cells.
    int cellAt(Vec2 point) const;
    /// The way from the end of a track to a point, if that is one step long.
    Direction directionTo(int t, Vec2 point) const;
    /// Another trolley starts there, or has its theater there.
    bool reservedAgainst(int t, int cell) const;
    /// The cell is free and lies that way next to the end of the track, and the track may go on that way.
    bool mayStep(int t, int cell, Direction direction) const;
    bool allArrived() const;

    void restart(int t);
    void step(int t, int cell, Direction direction);
    /// The cell before keeps its pieces, which point at the cut until the track goes on.
    void cutAt(int t, int cell);

private:
    void addCell(int cell);
    void addTrolley(int t);
    void faceFirstStep(int t, Direction direction);
    void layPieces(int t, Direction exit);
    Size cellSize() const;

    const int level_Number;
    const Layout layout;
    Numbered<Track, kMostTrolleys> tracks;

    Numbered<Sprite*, kMostCells> cell_Box;     ///< Never seen: the touch areas.
    Numbered<Sprite*, kMostCells> track_Piece;  ///< A straight or a corner, in the middle of the cell.
    Numbered<Sprite*, kMostCells> track_Joint;  ///< Under that, a straight that reaches into the next cell.
    Numbered<Sprite*, kMostTrolleys> trolley_Sprite;
    Numbered<Sprite*, kMostTrolleys> stand_Sprite;
};

}  // namespace cinema
