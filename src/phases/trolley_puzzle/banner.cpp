/*
 * Shows a short notice by sending a panel and its label down from above the screen and up again on
 * the same timetable, while a shade appears behind them.
 */
#include "phases/trolley_puzzle/banner.h"

#include "phases/common/lettering.h"

namespace cinema {
namespace {

constexpr Vec2 kWordsSpot{512, 414};
constexpr Vec2 kHoisted{0, 2000};
constexpr Vec2 kOvershoot{0, -20};

// The steps add up to 2.2 s. The last one ends at the hoisted place that the constructor chose, so
// the next notice can start from there.
Action visit(Vec2 spot) {
    return sequence(moveTo(spot + kOvershoot, 0.5f), moveTo(spot, 0.2f), wait(0.8f), moveTo(spot + kOvershoot, 0.2f),
                    moveTo(spot + kHoisted, 0.5f));
}

}  // namespace

Banner::Banner() {
    banner_Shade = placeHidden(this, {"Complete_PopupBg.png", kFrameCentre, 0, 2});
    banner_Panel = place(this, {"Phase1_Judge_Panel_Popup.png", kFrameCentre + kHoisted});
    level_Label = add<Label>(0, "", goldLetters(50));
    level_Label->setPosition(kWordsSpot + kHoisted);
}

void Banner::announce(const std::string& words) {
    level_Label->setText(words);
    banner_Shade->run(wait(0.4f), appear(), wait(1.6f), vanish());
    banner_Panel->run(visit(kFrameCentre));
    level_Label->run(visit(kWordsSpot));
    run(wait(0.1f), SoundAction("Panel Entry.mp3", 0.42f), wait(1.2f), SoundAction("Panel Exit.mp3", 0.39f));
}

}  // namespace cinema
