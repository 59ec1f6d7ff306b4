/*
 * Gives the jobs their common way out: the menu button and the back key both end in navigate(),
 * the button after its pop and the key at once.
 */
#include "phases/common/phase.h"

#include "screens/level_screen.h"

namespace cinema {

void beckon(Node* button) {
    // The resting scale is read here, so a call in the middle of a swell would make the swollen
    // size the new rest.
    const Scale rest = button->scale();
    button->setTag(kReady);
    button->run(forever(wait(randomSeconds(2, 1)), growTo(rest.x + 0.1f, 0.2f), growTo(rest, 0.2f)));
}

void Phase::navigate() {
    stopActions();
    unscheduleAll();
    audio().stopAllEffects();
    Touch_Disable();
    replaceScene(LevelScreen::createScene, 1);
}

void Phase::beginPlayAfter(float seconds) {
    listenForTouches();
    lockInput(seconds);
    scheduleOnce(&Phase::EnabledKeyBack, seconds);
}

bool Phase::pressMenu(Scale rest, float linger) {
    if (!touches(menu_Button) || menu_Button->tag() == kBusy || !menu_Button->visible()) return false;
    playEffect("Other button.mp3");
    unscheduleAll();
    Touch_Disable();
    menu_Button->stopActions();
    // While this tag stands, a second press is refused.
    menu_Button->setTag(kBusy);
    menu_Button->run(growTo(1.1f, 0.1f), growTo(rest, 0.1f), wait(linger), call(this, &Phase::navigate),
                     TagChange(kReady));
    return true;
}

void Phase::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) navigate();
}

}  // namespace cinema
