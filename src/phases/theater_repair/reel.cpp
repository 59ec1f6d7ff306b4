/*
 * Runs the popup in which the child draws the loose end of the film across to the far end. The
 * drag must start on the loose end; sparks play at the finger and at the goal until it ends.
 * Reaching the far end swaps the loose strip for the joined one and leaves as solved, while
 * letting go earlier only stops the sparks.
 */
#include "phases/theater_repair/reel.h"

namespace cinema::theater_repair {
namespace {

constexpr Vec2 kMiddle{513, 397};
constexpr Vec2 kLooseEnd{311, 474};
constexpr Vec2 kFarEnd{694, 315};

}  // namespace

ReelPopup::ReelPopup(SubView& view, std::function<void()> solved) : Popup(view, std::move(solved)) {
    presentWith("Fix it well.mp3", 1.3f);
    place(this, {"Phase5_Popup_Roll.png", kMiddle});
    addCloseButton({865, 625});
    place(this, {"Phs5_Wheel_Rill_Connect_Wheel.png", kMiddle, 2});
    rill_Strip_Loose = place(this, {"Phs5_Wheel_Rill_Connect_Rill2.png", kMiddle});
    rill_Strip_Joined = placeHidden(this, {"Phs5_Wheel_Rill_Connect_Rill1.png", kMiddle});
    fingerSparks_ = placeStopped(this, {"Phs5_Rill_Connect.plist", kParked, 5});
    farSparks_ = placeStopped(this, {"Phs5_Rill_Connect.plist", kFarEnd, 5});
    looseEnd_ = addFilmEnd(kLooseEnd);
    farEnd_ = addFilmEnd(kFarEnd);
    rill_Star_Burst = placeStopped(this, {"starExplosion.plist", {550, 500}, 100});
    stage.hint(0.3f, kLooseEnd, kFarEnd);
}

// Never shown: only the box counts, as a touch area. The picture is stretched to ten times its
// width, so the finger needn't be exact sideways.
Sprite* ReelPopup::addFilmEnd(Vec2 position) {
    return placeHidden(this, {"Phs5_Projector_MV_Screw_Anim1.png", position, 0, {10, 1}});
}

void ReelPopup::touchItems(Vec2 finger) {
    if (!looseEnd_->box().contains(finger)) return;
    stage.acceptTap();
    fingerSparks_->restart();
    farSparks_->restart();
    stage.hold(
        {[this](Vec2 point) { return leadFilm(point); }, [this] { stopSparks(); }, loopEffect("film strip put.mp3")});
}

bool ReelPopup::leadFilm(Vec2 finger) {
    fingerSparks_->setPosition(finger + Vec2{0, 50});
    // Entering the box is enough; the finger needn't be lifted there.
    if (!farEnd_->box().contains(finger)) return false;
    appreciation_Vocal();
    rill_Strip_Loose->hide();
    rill_Strip_Joined->show();
    stopSparks();
    rill_Star_Burst->restart();
    playEffect("Sparkle.mp3");
    leaveSolved(sequence(wait(0.3f), popAway(0.3f)), 1);
    return true;
}

void ReelPopup::stopSparks() {
    fingerSparks_->stop();
    farSparks_->stop();
}

}  // namespace cinema::theater_repair
