// The three places that need mending: how they are pointed out, entered and marked as done.
#include "phases/theater_repair/fix_theater_view.h"
#include "phases/theater_repair/seat.h"
#include "phases/theater_repair/stair.h"

namespace cinema {

using namespace theater_repair;

// The lock outlasts the pause before the reveal by 1.5 seconds, so taps cannot enter a spot while
// the bits are breaking.
void Phase5_Fix_Theater_View::tapeCleared() {
    lockInput(2.5f);
    scheduleOnce(&Self::after_Scissor_Particle, 1);
}

void Phase5_Fix_Theater_View::after_Scissor_Particle() {
    // Each bit starts 0.3 seconds after the one before it, the third at 0.6, and its dust follows
    // 0.3 seconds after its own start.
    for (float delay = 0; const BrokenBit& bit : broken_Bits) {
        bit.sprite->run(wait(delay), together(sequence(growTo(1.1f, 0.2f), growTo(1, 0.1f), fadeOut(0.2f)),
                                              SoundAction("glass break.mp3", 0.5f)));
        for (Emitter* dust : {bit.flash_Particles, bit.poof_Particles, bit.fall_Particles}) {
            bit.sprite->run(wait(delay + 0.3f), ParticleReset(dust, 0.5f));
        }
        delay += 0.3f;
    }
    tape->fadeAway();
    hint_Button->setPosition({170, 710});
    hint_Button->show();
    for (Spot* spot : spots) {
        spot->hint->BlinkHint(spot->hintPoint, 0);
        // Hidden at first, shown after one second and gone again two seconds later.
        spot->hint->hide();
        spot->hint->run(wait(1), appear(), wait(2), vanish());
    }
    run(wait(1.5f), SoundAction("Let's see whats wrong here.mp3", 1.75f));
    // Keeps the layer busy, so that the girl, whose timer first fires after 0.5 seconds, does not
    // nag over the introduction.
    main_Layer->run(wait(1));
    schedule(&Self::security_Random_Anim, {.every = 1, .first = 0.5f});
    security_Girl->introduce();
}

// Returns whether the press was used up, which is also the case while the button is still
// wiggling.
bool Phase5_Fix_Theater_View::pressHint() {
    if (!hint_Button->visible() || !touches(hint_Button)) return false;
    // It lies on the cinema screen, and a press that it does not answer must not open the projector instead.
    if (hint_Button->tag() == kBusy) return true;
    TapSound();
    show_Hint();
    hint_Button->setTag(kBusy);
    // The wiggle takes 0.2 + 0.4 + 0.2 = 0.8 seconds, and only then does the tag let the next
    // press through.
    hint_Button->run(rotateTo(-5, 0.2f), rotateTo(10, 0.4f), rotateTo(0, 0.2f), TagChange(kReady));
    return true;
}

void Phase5_Fix_Theater_View::show_Hint() {
    for (Spot* spot : spots) {
        spot->hint->BlinkHint(spot->hintPoint, 0);
        // A hint that is still running its earlier actions will vanish by itself; a second timer
        // is not stacked on it.
        if (spot->hint->busy()) continue;
        spot->hint->setVisible(!spot->done);
        if (!spot->done) spot->hint->run(wait(2), vanish());
    }
}

// A tap counts inside the spot's area or, where the hand points at something outside that area, on
// the hand near its fingertip. For such a spot with its hint at {400, 300}, a tap at {340, 280}
// lies at {-60, -20} from it and is taken.
bool Phase5_Fix_Theater_View::Spot::takesTap(Vec2 finger) const {
    constexpr Rect kAroundFingertip{-70, -35, 90, 90};
    if (area.contains(finger)) return true;
    const bool pointsBeside = !area.contains(hintPoint + HintAnimation::kFingertip);
    return pointsBeside && kAroundFingertip.contains(finger - hintPoint);
}

// Returns true when the tap has entered a spot. Nothing can be entered before the tape is cut, and
// finished spots are passed over.
bool Phase5_Fix_Theater_View::tapSpot() {
    if (!tape->cut()) return false;
    for (const Spot* spot : spots) {
        if (spot->done || !spot->takesTap(touch_Point)) continue;
        security_Girl->hush();
        selection_Sparkle->setPosition(spot->tapSparkle);
        selection_Sparkle->restart();
        TapSound();
        hint_Button->hide();
        playEffect(spot->voice);
        // Zooms in, creates the view, then sets the layer back to normal size in no time, so it is
        // not left enlarged when the view closes.
        main_Layer->run(growTo(1.15f, spot->zoomSeconds), call(this, spot->createView), growTo(1, 0));
        Touch_Disable();  // until the sub-view's own lock ends
        return true;
    }
    return false;
}

void Phase5_Fix_Theater_View::create_Stair_View() {
    // The 3.5 seconds match the time after which the stair view removes itself, so the girl and
    // the hint button return as it goes. The seat's 2.5 work the same way.
    subView = add<StairView>(kSubViewZ, *this, [this] { closeUpDone(stair, 3.5f); });
}

void Phase5_Fix_Theater_View::create_Seat_View() {
    subView = add<SeatView>(kSubViewZ, *this, [this] { closeUpDone(seat, 2.5f); });
}

// If this was the last repair, `startShow` stops the button's pending return.
void Phase5_Fix_Theater_View::closeUpDone(Spot& spot, float seconds) {
    is_SubView_Done(spot, seconds);
    hint_Button->run(wait(seconds), appear());
}

void Phase5_Fix_Theater_View::create_Screen_Main_View() {
    // The scene keeps this timer, so the repair counts even if the view is closed by hand before it fires.
    const auto repaired = [this] { scheduleOnce(&Self::close_Screen_Main_View, 2.2f); };
    subView = add<ProjectorView>(kSubViewZ, *this, repaired, screen_Step);
}

void Phase5_Fix_Theater_View::close_Screen_Main_View() {
    // The player may have closed the view before the timer fired, so there may be nothing to
    // shrink.
    if (subView) subView->run(shrinkAway(0.3f, 0.35f), removeSelf());
    if (!screen.done) {
        screen_Sprite->setPicture("Phs5_MV_Screen1.png");
        screen_Sprite->run(forever(growTo({1.1f, 1}, 0.2f), growTo(1, 0.2f)));
        main_Screen_Sparkles->stop();
    }
    is_SubView_Done(screen, 0);
}

void Phase5_Fix_Theater_View::is_SubView_Done(Spot& spot, float girlDelay) {
    back_Button->hide();
    // A spot is counted once: a repeat hides the back button but gives no second sparkle and no
    // second visit from the girl.
    if (spot.done) return;
    if (subView) leaveSubView();
    for (Sprite* damage : spot.damage) damage->hide();
    playEffect("event complete Sparkle.mp3");
    spot.done_Sparkles->restart();
    // Must be set by the time the girl comes, since she then asks whether all is done to decide on
    // the show.
    spot.done = true;
    scheduleOnce(&Self::security_Char_Come, girlDelay);
}

}  // namespace cinema
