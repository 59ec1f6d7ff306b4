// Who gets a touch, and the two ways back: the button on screen, and the key, which closes one thing at a time.
#include "phases/theater_repair/fix_theater_view.h"

namespace cinema {

using namespace theater_repair;

bool Phase5_Fix_Theater_View::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    letGo();  // in case the last touch ended unheard, while the input was off
    pressMenu(menu_Button->scale()) || pressBack() || touchSubView() || tape->pickScissors(touch_Point) ||
        pressHint() || tapSpot();
    return true;
}

void Phase5_Fix_Theater_View::onTouchesMoved(const Touch& touch) {
    if (!holding()) return;
    hide_All_Button();
    if (carryTo(toLocal(touch))) show_All_Button();
}

void Phase5_Fix_Theater_View::onTouchesEnded(const Touch& /*touch*/) {
    if (!holding()) return;
    show_All_Button();
    letGo();
}

void Phase5_Fix_Theater_View::setButtonsVisible(bool visible) {
    if (subView) {
        back_Button->setVisible(visible);
    } else if (!leavingView) {
        hint_Button->setVisible(visible);
        menu_Button->setVisible(visible);
    }
}

bool Phase5_Fix_Theater_View::touchSubView() {
    if (subView) subView->touch(touch_Point);
    return subView || leavingView;
}

bool Phase5_Fix_Theater_View::pressBack() {
    if (!subView || subView->popup_Open() || !back_Button->visible() || !touches(back_Button)) return false;
    TapSound();
    scheduleOnce(&Self::show_Hint, 0.2f);
    hint_Button->setTag(kBusy);
    hint_Button->run(wait(1.2f), TagChange(kReady));
    hint_Button->show();
    back_Button->stopActions();
    back_Button->run(pressPulse(back_Button), vanish());
    leaveSubView()->run(growTo(0, 0.2f), removeSelf());
    lockInput(0.5f);
    return true;
}

void Phase5_Fix_Theater_View::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    if (!subView) return navigate();
    lockInput(0.5f);
    endDrag();
    hint_Layer->HideHint();
    if (subView->dismissPopup()) return back_Button->show();
    leaveSubView()->removeFromParent();
    back_Button->hide();
    hint_Button->show();
}

/// The view stops counting as open, and nothing is left held in it or pointing into it. The caller removes it.
SubView* Phase5_Fix_Theater_View::leaveSubView() {
    endDrag();
    hint_Layer->HideHint();
    putHandAway();
    arrow_Sprites->putAway();
    leavingView = std::exchange(subView, nullptr);
    return leavingView.get();
}

}  // namespace cinema
