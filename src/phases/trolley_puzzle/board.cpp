/*
 * Turns a level's layout into sprites and keeps each trolley's track and its pictures in step.
 * Callers first ask directionTo(), reservedAgainst() and mayStep(), then change a track through
 * step(), cutAt() or restart(). These update the Track and show or hide the pieces of the cells
 * concerned. Cells and trolleys are numbered from 1, and the pieces belong to cells, so one sprite
 * can serve different trolleys in turn.
 */
#include "phases/trolley_puzzle/board.h"

namespace cinema {
namespace {

constexpr const char* kStraight = "connnect_0";
constexpr Vec2 kCornerLift{0, 1};
/// A trolley backs off this far when its track sets out, and so shows where the track begins.
constexpr float kRunUp = 22;

/// The corner piece that joins the edge by which a track came in to the edge by which it leaves.
std::string cornerPiece(Direction entry, Direction exit) {
    // A track heading up came in through the bottom edge, so an entry counts as the opposite side.
    // Entering upwards and leaving to the right joins bottom and right, piece 1; entering to the
    // right and leaving upwards joins left and top, piece 3.
    const bool bottom = entry == DirUp || exit == DirDown;
    const bool right = entry == DirLeft || exit == DirRight;
    return formatted("connnect_%d", bottom ? (right ? 1 : 2) : (right ? 4 : 3));
}

}  // namespace

Board::Board(int level) : level_Number(level), layout(layoutOf(level)) {
    for (int cell = 1; cell <= layout.cells; ++cell) addCell(cell);
    for (int t = 1; t <= layout.trolleys; ++t) addTrolley(t);
}

void Board::addCell(int cell) {
    cell_Box[cell] = placeHidden(this, {"Phs4_DummyBox.png", centreOf(cell), 1, layout.scales.box});
    track_Piece[cell] = placeHidden(this, {picture(1, kStraight), centreOf(cell), 11, layout.scales.piece});
    track_Joint[cell] = placeHidden(this, {picture(1, kStraight), centreOf(cell), 10, layout.scales.piece});
    // Anchored at its end and placed on the cell's centre, the joint swings around that centre and
    // reaches out whichever way it is turned.
    track_Joint[cell]->setAnchor({0.5f, 0});
    track_Joint[cell]->setRotation(180);
}

void Board::addTrolley(int t) {
    const auto [start_Cell, end_Cell, start_Angle, end_Angle] = journey(t);
    tracks[t] = Track(start_Cell, end_Cell);
    trolley_Sprite[t] = place(this, {picture(t, "troly"), centreOf(start_Cell), 20, layout.scales.trolley});
    trolley_Sprite[t]->setAnchor({0.55f, 0.5f});
    trolley_Sprite[t]->setRotation(start_Angle);
    trolley_Sprite[t]->setTag(t);
    stand_Sprite[t] = place(this, {picture(t, "stand"), centreOf(end_Cell), 15, layout.scales.trolley});
    stand_Sprite[t]->setRotation(end_Angle);
    stand_Sprite[t]->setTag(t);
}

std::string Board::picture(int t, const std::string& part) const {
    return formatted("Phs4_size%d_color%d_%s.png", LevelBoxSize.at(level_Number), t, part.c_str());
}

Size Board::cellSize() const {
    // All boxes share one picture and one scale, so the first can speak for the rest.
    const Rect box = cell_Box[1]->box();
    return {box.width, box.height};
}

int Board::cellAt(Vec2 point) const {
    for (int cell = 1; cell <= layout.cells; ++cell) {
        if (cell_Box[cell]->box().contains(point)) return cell;
    }
    return kNone;
}

Direction Board::directionTo(int t, Vec2 point) const {
    // Before the first step the way is measured from the trolley as it stands, which may be kRunUp
    // behind the centre of its cell.
    const Vec2 last_Point = track(t).last_Dir() == DirNone ? trolley(t)->position() : centreOf(track(t).last_Cell());
    return directionOf(point - last_Point, cellSize());
}

bool Board::reservedAgainst(int t, int cell) const {
    return std::ranges::any_of(tracks, [&](const Track& other) {
        // Comparing addresses leaves out the trolley's own track, so its own start and theater
        // stay open to it.
        return &other != &track(t) && (other.startsOn(cell) || other.endsOn(cell));
    });
}

bool Board::mayStep(int t, int cell, Direction direction) const {
    const bool taken = std::ranges::any_of(tracks, [cell](const Track& any) { return any.holds(cell); });
    // Seen from a trolley that has backed off, a diagonal cell or the next but one can seem a single step away.
    const bool adjoins = directionOf(centreOf(cell) - centreOf(track(t).last_Cell()), cellSize()) == direction;
    return !taken && adjoins && track(t).mayStep(direction);
}

// The array has room for kMostTrolleys. Entries beyond the level's trolleys must not report
// arrived(), or the count would no longer match.
bool Board::allArrived() const { return std::ranges::count_if(tracks, &Track::arrived) == trolleys(); }

void Board::restart(int t) {
    // Cutting at the start gives up the whole track and hides its pieces. seed() has to follow,
    // because the next step reads the last stop.
    cutAt(t, journey(t).start_Cell);
    tracks[t].seed();
}

void Board::step(int t, int cell, Direction direction) {
    if (track(t).last_Dir() == DirNone) faceFirstStep(t, direction);
    // This must come before the track itself steps: layPieces() takes the last stop as the cell
    // being left, and afterwards that would be the new cell.
    layPieces(t, direction);
    tracks[t].step(cell, direction);
    if (track(t).arrived()) stand_Sprite[t]->setRotation(headingAngle(direction));
}

void Board::cutAt(int t, int cell) {
    for (const Track::Stop& stop : tracks[t].cutAt(cell)) {
        track_Piece[stop.cell]->hide();
        track_Joint[stop.cell]->hide();
    }
}

void Board::faceFirstStep(int t, Direction direction) {
    trolley(t)->setRotation(headingAngle(direction));
    // Reckoned from the cell's centre and not from the present position, so repeated starts do not
    // push the trolley further back.
    trolley(t)->setPosition(centreOf(journey(t).start_Cell) - heading(headingAngle(direction)) * kRunUp);
}

// A cell gets its pieces when the track leaves it: only then is their shape known.
void Board::layPieces(int t, Direction exit) {
    const auto [cell, entry] = track(t).stops().back();
    const bool corner = turnBetween(entry, exit) != 0;
    const bool across = exit == DirRight || exit == DirLeft;

    Sprite* piece = track_Piece[cell];
    piece->setPicture(picture(t, corner ? cornerPiece(entry, exit) : kStraight));
    // Corners have a picture for each shape and are not turned. The straight is drawn upright and
    // needs a quarter turn to run across. Everything is set anew because an earlier track may have
    // used this sprite.
    piece->setRotation(!corner && across ? 90 : 0);
    piece->setPosition(corner ? centreOf(cell) + kCornerLift : centreOf(cell));
    piece->show();

    Sprite* joint = track_Joint[cell];
    joint->setPicture(picture(t, kStraight));
    joint->setRotation(headingAngle(exit));
    // Left and down are half turns of right and up, which would swap the two long sides of the
    // picture; the flip swaps them back.
    joint->setFlippedX(exit == DirLeft || exit == DirDown);
    joint->show();
}

}  // namespace cinema
