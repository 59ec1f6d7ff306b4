/*
 * Adds a hint button, shows or hides it with the menu button, and closes a phase with a burst
 * before moving on.
 */
#include "phases/common/counter_phase.h"

namespace cinema {

void CounterPhase::addHintButton(Vec2 position, Scale scale) {
    hint_Button = place(this, {"Setting_Hint.png", position, 1000, scale});
    beckon(hint_Button);
}

void CounterPhase::setButtonsVisible(bool visible) {
    hint_Button->setVisible(visible);
    menu_Button->setVisible(visible);
}

void CounterPhase::celebrateAndLeave() {
    // This comes first, or it would cancel the navigation scheduled below.
    unscheduleAll();
    Touch_Disable();
    hide_All_Button();
    particle_Layer->ResetParticle(Burst::FullScreen, {512, 50}, 2);
    scheduleOnce(&Phase::navigate, 3.5f);
}

}  // namespace cinema
