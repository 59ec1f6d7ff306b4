/*
 * Runs the popup in which the child squashes germs that bob in and out of six holes. Each germ
 * follows an endless cycle of its own, and a tap counts only while that germ stands more than half
 * up. A hit swaps the skeleton for a splat tagged `kDone`; once all six splats carry that tag, the
 * popup leaves as solved.
 */
#include "phases/theater_repair/germs.h"

namespace cinema::theater_repair {
namespace {

constexpr Numbered<Vec2, 6> kHoles{{{{286, 150}, {595, 147}, {751, 418}, {424, 476}, {237, 292}, {734, 264}}}};
/// The germ that is up from the start, for the hand to point at.
constexpr int kFirstUp = 5;

// From 70 left of the hole to 50 right of it, and 100 up: for germ 5, x 167 to 287 and y 292 to
// 392.
Rect touchArea(int germ) { return {kHoles[germ] - Vec2{70, 0}, {120, 100}}; }

}  // namespace

GermsPopup::GermsPopup(SubView& view, std::function<void()> solved) : Popup(view, std::move(solved)) {
    run(growTo(1, 0.3f), SoundAction("germ laugh 1.mp3", 2));
    place(this, {"Complete_PopupBg.png", kFrameCentre});
    place(this, {"Phs5_Stair_Repair_Germs_Popup_BG.png", kFrameCentre});
    addCloseButton({865, 605}, 0);
    for (int n = 1; n <= kGerms; ++n) {
        germ_Splats[n] = placeHidden(this, {"Phs5_Stair_Repair_Germs_Popup_Germ1.png", kHoles[n]});
        germ_Splats[n]->setAnchor({0.5f, 0});
        germ_Skeletons[n] = place<Skeleton>(this, {"jums", kHoles[n], 0, n == kFirstUp ? 1 : 0});
        germ_Skeletons[n]->run(popUpAndDown());
    }

    stage.hint_Layer->BlinkHint(kHoles[kFirstUp] + Vec2{50, 0}, 0);
    Sprite* hand = stage.hint_Layer->handSprite;
    hand->hide();
    hand->run(wait(1), appear(), wait(1), vanish());
}

// The waits are drawn once, when the cycle is built, so a germ keeps the same rhythm from round to
// round.
Action GermsPopup::popUpAndDown() {
    const float before = randomSeconds(1, 1);
    const float up = randomSeconds(0.5f, 0.5f);
    const float after = randomSeconds(0.5f, 0.5f);
    const Action pullFaces = call(this, &GermsPopup::germs_Anim);
    return forever(pullFaces, wait(before), together(growTo(1, 0.2f), pullFaces), wait(up), growTo(0, 0.2f),
                   wait(after));
}

// Changes the faces of all six, whichever germ's cycle called. Clearing the tracks first keeps the
// new animation from queuing behind the old one.
void GermsPopup::germs_Anim() {
    for (Skeleton* germ : germ_Skeletons) {
        germ->clearTracks();
        germ->addAnimation(randomOdd() ? "Angry" : "Happy");
    }
}

void GermsPopup::touch(Vec2 finger) {
    if (!busy()) Popup::touch(finger);
}

void GermsPopup::touchItems(Vec2 finger) {
    for (int n = 1; n <= kGerms; ++n) {
        if (!touchArea(n).contains(finger)) continue;
        if (!done(germ_Splats[n]) && germ_Skeletons[n]->scale().x > 0.5f) squash(n);
        return;
    }
}

void GermsPopup::squash(int germ) {
    Skeleton* skeleton = germ_Skeletons[germ];
    skeleton->hide();
    skeleton->stopActions();
    skeleton->clearTracks();
    skeleton->setAnimation("Angry");
    skeleton->run(wait(0.4f), vanish());

    Sprite* splat = germ_Splats[germ];
    // Read once the cycle has stopped, so the splat takes the size the germ had when it was hit.
    const float size = skeleton->scale().x;
    splat->setPicture("Phs5_Stair_Repair_Germs_Popup_Germ1_Tap.png");
    splat->setScale(size);
    splat->setTag(kDone);
    splat->show();
    splat->run(repeat(2, growTo(size - 0.1f, 0.1f), growTo(size, 0.1f)), growTo(0, 0.2f));
    playEffect("germs kill tap.mp3");

    if (!std::ranges::all_of(germ_Splats, done)) return;
    appreciation_Vocal();
    stage.burst(kFrameCentre);
    // The last splat needs 0.6 s to bounce and shrink, so it is gone before the popup starts to
    // shrink at 0.8 s.
    leaveSolved(sequence(wait(0.8f), shrinkAway(0.3f, 0.3f)), 1);
}

void GermsPopup::close() { leaveUnsolved(sequence(wait(0.2f), growTo(0, 0.3f)), 1); }

}  // namespace cinema::theater_repair
