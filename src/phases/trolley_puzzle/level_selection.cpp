/*
 * Draws the level map and turns a tap on a lit button into the start of that level. The
 * constructor makes a button for each level, and the one named by `Phase5_Level` pulses. A tap
 * writes the button's tag back to `Phase5_Level`, and a second later the puzzle scene is created
 * and reads its level from there.
 */
#include "phases/trolley_puzzle/level_selection.h"

#include "phases/trolley_puzzle/find_theater.h"
#include "phases/trolley_puzzle/progress.h"

namespace cinema {
namespace {

constexpr int kButtonsInARow = 5;
constexpr float kButtonScale = 0.9f;
// A button's opacity is its state.
constexpr int kOpen = 255;
constexpr int kClosed = 150;

}  // namespace

Phase4_Level_Selection::Phase4_Level_Selection() : MapScene(1, 1) {
    runningViewForShare = 51;
    place(this, {"Complete_PopupBg.png", kFrameCentre, 0, 3});
    place(this, {"Phs4_Level_Popup.png", {512, 394}, 0, {1, 1.2f}});
    for (int level = 1; level <= kLastLevel; ++level) addLevelButton(level);

    // Clamped before it is used as an index into `level_Button`: a value of 0 becomes 1.
    Phase5_Level = std::clamp(Phase5_Level, 1, kLastLevel);
    level_Button[Phase5_Level]->run(forever(growThrough({1, {0.9f, 1}, {1, 0.9f}, {0.9f, 1}, 1}, 0.5f)));
}

void Phase4_Level_Selection::addLevelButton(int level) {
    // Level 7 falls in column 1 of row 1, which puts its button at {380, 450}.
    const int column = (level - 1) % kButtonsInARow;
    const int row = (level - 1) / kButtonsInARow;
    const bool open = level <= highestOpenLevel();
    const std::string picture = formatted(open ? "Phase5_level_%d_2.png" : "Phase5_level_%d.png", level);
    level_Button[level] = place(this, {picture, {245 + 135 * column, 570 - 120 * row}, 10, kButtonScale});
    level_Button[level]->setOpacity(open ? kOpen : kClosed);
    level_Button[level]->setTag(level);
}

bool Phase4_Level_Selection::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    pressMenu() || pickLevel();
    return true;
}

bool Phase4_Level_Selection::pickLevel() {
    const auto picked = std::ranges::find_if(
        level_Button, [this](const Sprite* button) { return touches(button) && button->opacity() == kOpen; });
    if (picked == level_Button.end()) return false;
    Sprite* button = *picked;
    // Input stops here, so that no second tap changes `Phase5_Level` during the second before the
    // scene changes.
    Touch_Disable();
    button->run(growThrough({1, kButtonScale}, 0.25f));
    Phase5_Level = button->tag();
    particle_Layer->ResetParticle(Burst::ToolComplete, button->position(), 0.1f);
    scheduleOnce(&Phase4_Level_Selection::GotoPlayeArea, 1);
    return true;
}

void Phase4_Level_Selection::GotoPlayeArea() { replaceScene(Phase4_Find_Theter::createScene); }

}  // namespace cinema
