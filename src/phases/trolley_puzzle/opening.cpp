// How a level opens: its banner, the narrator's lines, and the hand that teaches the first move.
#include "phases/trolley_puzzle/find_theater.h"
#include "phases/trolley_puzzle/progress.h"

namespace cinema {
namespace {

struct Line {
    const char* file;
    float seconds;
};

constexpr std::array kOpeningLines{
    Line{"Guide the audience to the theaters.mp3", 2.41f},
    Line{"Audience needs your help.mp3", 1.8f},
    Line{"Saw the way to theater.mp3", 1.8f},
};

constexpr std::array kEncouragements{
    "Audience needs your help.mp3", "You dont want audience to miss the starting.mp3", "Yes you can do it.mp3",
    "Saw the way to theater.mp3",   "Guide the audience to the theaters.mp3",          "Common it's easy for you.mp3",
};

}  // namespace

Phase4_Find_Theter::Phase4_Find_Theter() : MapScene(Phase5_Level, 3) {
    runningViewForShare = 52;
    runningView = 5;
    place<Emitter>(this, {"Phs6_BG_DustyParticles.plist", kFrameCentre, 100});
    touch_Marker = place(this, {board->picture(1, "touch"), kParked, 100});
    hint_Hand = placeHidden(this, {"Indication_Hand.png", kParked, 100, 0.7f});
    // The anchor lies near the picture's top left corner, so that corner, not the middle of the
    // hand, is what travels from trolley to theater.
    hint_Hand->setAnchor({0.05f, 0.95f});

    sayOpeningLine();
    // Finishing level 1 raises the stored level to 2, so the tutorial does not return when level 1
    // is replayed.
    if (highestOpenLevel() == 1) showTutorial();
    banner->announce(formatted("level %d", level_Number));
    schedule(&Phase4_Find_Theter::random_Vocal, {.every = 11, .first = 9});
}

void Phase4_Find_Theter::sayOpeningLine() {
    const Line line = pickOne(kOpeningLines);
    run(wait(1), SoundAction(line.file, line.seconds));
}

void Phase4_Find_Theter::random_Vocal() {
    // The id is kept so that `trolyRunAction` can cut the line short when the ride begins. During
    // the ride no new line starts.
    if (!trolleys_Running) vocal_Id = playEffect(pickOne(kEncouragements));
}

void Phase4_Find_Theter::showTutorial() {
    // The hand shows the first trolley's errand. On level 1 it glides from cell 6 to cell 10,
    // straight along the second row.
    const Vec2 trolley = board->centreOf(board->journey(1).start_Cell);
    const Vec2 theater = board->centreOf(board->journey(1).end_Cell);
    hint_Hand->run(wait(2.5f), repeat(1000, placeAt(trolley), appear(), wait(0.25f), moveTo(theater, 0.75f),
                                      wait(0.25f), vanish(), wait(0.25f)));
}

void Phase4_Find_Theter::endTutorial() {
    // The loop has to stop first; otherwise its next round would place the hand on the trolley and
    // show it again.
    hint_Hand->stopActions();
    hint_Hand->setPosition(kParked);
    hint_Hand->hide();
}

}  // namespace cinema
