/*
 * Routes touches in a close-up to its open popup or else to its own parts, and takes a popup from
 * its entrance to its removal. The popup's own ways out all pass through leave(), which empties
 * the view's popup_ before the solved or abandoned callback runs, so that callback may already
 * open the next popup. dismissPopup() skips the exit animation and the input lock, and reports the
 * task as abandoned.
 */
#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

SubView::SubView(Stage& stage, std::function<void()> repaired) : stage(stage), repaired_(std::move(repaired)) {
    stage.lockInput(1.5f);
    stage.back_Button->show();
}

void SubView::touch(Vec2 finger) {
    if (busy()) return;  // it is speaking, and the child should listen first
    if (popup_) return popup_->touch(finger);
    touchParts(finger);
}

bool SubView::dismissPopup() {
    if (!popup_) return false;
    popup_->removeFromParent();
    popupAbandoned();
    return true;
}

Popup::Popup(SubView& view, std::function<void()> solved) : stage(view.stage), view_(view), solved_(std::move(solved)) {
    setScale(0);
    playEffect("Panel Entry.mp3");
}

void Popup::addCloseButton(Vec2 position, int z) {
    closeButton_ = place(this, {"Setting_Close.png", position, z});
    if (isIphone5) closeButton_->setScaleX(0.8f);
}

void Popup::presentWith(const char* voice, float seconds) {
    stage.lockInput(1.5f);
    run(growTo(1, 0.3f), SoundAction(voice, seconds));
    place(this, {"Complete_PopupBg.png", kFrameCentre});
}

void Popup::touch(Vec2 finger) {
    if (!closeButton_->box().contains(finger)) return touchItems(finger);
    stage.acceptTap();
    stage.back_Button->show();
    closeButton_->run(pressPulse(closeButton_));
    close();
}

void Popup::close() { leaveUnsolved(popAway(), 0.8f); }

void Popup::leaveSolved(Action exit, float lockSeconds) {
    leave(std::move(exit), lockSeconds);
    solved_();
}

void Popup::leaveUnsolved(Action exit, float lockSeconds) {
    leave(std::move(exit), lockSeconds);
    view_.popupAbandoned();
}

// The node outlives its place in popup_ until `exit` has run and removeSelf() takes it away.
// Touches would already fall through to the parts behind it, so `lockSeconds` should cover the
// exit.
void Popup::leave(Action exit, float lockSeconds) {
    run(std::move(exit), removeSelf());
    view_.popup_ = nullptr;
    stage.lockInput(lockSeconds);
}

Action Popup::popAway(float soundSeconds) { return sequence(growTo(1.1f, 0.2f), shrinkAway(0.3f, soundSeconds)); }

Action shrinkAway(float seconds, float soundSeconds) {
    return together(growTo(0, seconds), SoundAction("Panel Exit.mp3", soundSeconds));
}

}  // namespace cinema::theater_repair
