// What the finger does: it picks a trolley, draws its track cell by cell, cuts it short, or begins it again.
#include "phases/trolley_puzzle/find_theater.h"

namespace cinema {
namespace {

// Kept as the tag of touch_Marker. It tells onTouchesMoved() whether the marker goes along with
// the finger.
enum MarkerTag { kResting = 0, kFollowing = 1 };

constexpr float kLockAfterLift = 0.1f;
/// A long ride outlasts it, and can then be left by the menu button or the back key.
constexpr float kLockForRide = 11;

}  // namespace

bool Phase4_Find_Theter::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (pressMenu() || final_Done) return true;
    for (int t = 1; t <= board->trolleys(); ++t) {
        // The first trolley or track that is hit ends the search, so one touch selects no more
        // than one.
        if (pickTrolley(t) || pickTrack(t)) break;
    }
    return true;
}

void Phase4_Find_Theter::onTouchesMoved(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (final_Done || selected_Trolley == Board::kNone) return;
    if (touch_Marker->tag() == kFollowing) touch_Marker->setPosition(touch_Point);
    followFinger(selected_Trolley);
}

void Phase4_Find_Theter::onTouchesEnded(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (final_Done) return;
    touch_Marker->setTag(kResting);
    touch_Marker->setPosition(kParked);
    // A trolley with a drawn track stays selected after the finger lifts. The next touch can then
    // carry the track on from its end without picking anything, while the marker stays parked.
    if (selected_Trolley != Board::kNone && board->track(selected_Trolley).stops().size() == 1)
        selected_Trolley = Board::kNone;

    final_Done = board->allArrived();
    lockInput(final_Done ? kLockForRide : kLockAfterLift);
    if (final_Done) scheduleOnce(&Phase4_Find_Theter::trolyRunAction, 0.2f);
}

bool Phase4_Find_Theter::pickTrolley(int t) {
    if (!touches(board->trolley(t))) return false;
    select(t);
    endTutorial();
    board->restart(t);
    return true;
}

bool Phase4_Find_Theter::pickTrack(int t) {
    const int cell = board->cellAt(touch_Point);
    // The start cell is left out because cutting there would take the whole track; that is the
    // work of restart().
    if (!board->track(t).holds(cell) || board->track(t).startsOn(cell)) return false;
    select(t);
    touch_Marker->setPosition(touch_Point);
    board->cutAt(t, cell);
    return true;
}

void Phase4_Find_Theter::select(int t) {
    TapSound();
    selected_Trolley = t;
    touch_Marker->setTag(kFollowing);
    touch_Marker->setPicture(board->picture(t, "touch"));
}

void Phase4_Find_Theter::followFinger(int t) {
    const int cell = board->cellAt(touch_Point);
    const Direction direction = board->directionTo(t, touch_Point);
    // Nothing happens unless the finger is one step from the end of the track, so after a swipe
    // that skips cells it has to come back beside the end.
    if (cell == Board::kNone || direction == DirNone || board->reservedAgainst(t, cell)) return;

    // The order matters. The track holds its start cell too, so the start is tested before
    // holds(), and mayStep() refuses cells that are already held, so cutting back comes before
    // stepping.
    if (touches(board->trolley(t)) || board->track(t).startsOn(cell)) {
        board->restart(t);
    } else if (board->track(t).holds(cell)) {
        board->cutAt(t, cell);
    } else if (board->mayStep(t, cell, direction)) {
        board->step(t, cell, direction);
    } else {
        return;
    }
    playMoveSound();
}

void Phase4_Find_Theter::playMoveSound() {
    // Ends the previous sound first, so that quick steps do not pile up.
    stopEffect(move_Sound_Id);
    move_Sound_Id = playEffect("trolly move.mp3");
}

}  // namespace cinema
