/*
 * Lets the player join a broken strand by dragging from one loose end to the other. `pull` gives
 * the stage a drag whose sparks follow the finger while the far half trembles. Reaching the target
 * swaps the halves for the whole strand and counts it, and the last one calls `allJoined`. Letting
 * go just calms the sparks and the half, so the strand can be tried again.
 */
#include "phases/theater_repair/splicing.h"

namespace cinema::theater_repair {

SplicingPopup::SplicingPopup(SubView& view, std::function<void()> solved, const Material& material)
    : Popup(view, std::move(solved)), material_(material) {
    for (Emitter*& spark : sparks) spark = placeStopped(this, {material.sparks, kParked, 100});
}

SplicingPopup::Strand SplicingPopup::addStrand(const Placement& left, const Placement& right, const Placement& whole) {
    return {{place(this, left), place(this, right)}, placeHidden(this, whole)};
}

void SplicingPopup::pull(const Strand& strand, Side connect_Stage, Vec2 farEnd, Rect target) {
    stage.acceptTap();
    for (Emitter* spark : sparks) spark->restart();
    sparks[opposite(connect_Stage)]->setPosition(farEnd);
    Sprite* farHalf = strand.halves[opposite(connect_Stage)];
    farHalf->run(forever(rotateTo(-5, 0.05f), rotateTo(5, 0.1f), rotateTo(0, 0.05f)));

    // Captures by value, the strand included, because the drag outlives this call and its
    // reference parameter.
    const auto move = [=, this](Vec2 finger) {
        sparks[connect_Stage]->setPosition(finger);
        if (!target.contains(finger)) return false;
        calm(farHalf);
        join(strand, farHalf->position());
        return true;
    };
    stage.hold({move, [=, this] { calm(farHalf); }, loopEffect(material_.pullSound)});
}

void SplicingPopup::join(const Strand& strand, Vec2 burstPoint) {
    playEffect(material_.joinSound);
    for (Sprite* half : strand.halves) half->hide();
    strand.whole->show();
    stage.burst(burstPoint);
    appreciation_Vocal();
    // The whole strand is visible by now and so no longer `broken`; a subclass that checks this
    // cannot count it twice.
    if (--strandsToJoin_ == 0) allJoined();
}

void SplicingPopup::calm(Sprite* trembling) {
    for (Emitter* spark : sparks) {
        spark->stop();
        spark->setPosition(kParked);
    }
    // Stopping the tremble may leave the half tilted by up to 5 degrees, hence the reset.
    trembling->stopActions();
    trembling->setRotation(0);
}

}  // namespace cinema::theater_repair
