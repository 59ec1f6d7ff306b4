/*
 * Carries the one held item from pick-up to delivery or release, and supplies small movements that
 * the repairs share. Finger moves go to the drag's own callback; when that reports delivery, the
 * drag ends without its release being called.
 */
#include "phases/theater_repair/stage.h"

namespace cinema::theater_repair {

// Needs an item in the hand; unlike `letGo`, it does not check.
bool Stage::carryTo(Vec2 finger) {
    const auto move = drag_Item->move;  // a copy: the move that finishes a repair ends its own drag
    if (!move(finger)) return false;
    endDrag();
    return true;
}

void Stage::letGo() {
    if (!drag_Item) return;
    drag_Item->release();
    endDrag();
}

// Does nothing when the hand is already empty, so a move that has ended its own drag can be
// followed by another call.
void Stage::endDrag() {
    if (drag_Item) stopEffect(drag_Item->loop);
    drag_Item.reset();
}

void Stage::acceptTap() const {
    hint_Layer->HideHint();
    TapSound();
}

Sprite* Stage::takeHand(Vec2 position) const {
    // A looping hint may be stopped while faded, so the opacity is restored as well.
    hand_Sprite->stopActions();
    hand_Sprite->setOpacity(255);
    hand_Sprite->setPosition(position);
    return hand_Sprite;
}

void lift(Node* item) {
    item->stopActions();
    item->setZ(kHeldZ);
}

void putDown(Node* item, Vec2 home, int z) {
    sendHome(item, home);
    // Sinks only after 0.2 seconds, so it passes over the other parts on its way.
    item->run(wait(0.2f), ZorderLocal(z));
}

Action toolEntry(Vec2 position, float seconds) {
    return together(moveTo(position, seconds), SoundAction("tool entry.mp3", 0.3f));
}

Action pressPulse(const Node* button) { return sequence(growTo(1.1f, 0.1f), growTo(button->scale(), 0.1f)); }

}  // namespace cinema::theater_repair
