// The girl's part in the work, and the show that rewards it.
#include "phases/theater_repair/fix_theater_view.h"

namespace cinema {

using namespace theater_repair;

// Called by a timer every second. The girl starts something new only after her last animation has
// ended; the guests are told whether the repairs are complete.
void Phase5_Fix_Theater_View::security_Random_Anim() {
    if (!security_Girl->busy()) animateGirl();
    for (Guest* guest : seated_Guests) guest->idle(allDone());
}

// The main layer's wait doubles as the clock for her nagging: while it runs the layer is busy, and
// she merely gestures. An open sub-view or a zoom silences her in the same way.
void Phase5_Fix_Theater_View::animateGirl() {
    constexpr float kSecondsBetweenNags = 10;
    const char* glance = SecurityGirl::pickGlance();
    if (main_Layer->busy() || subView) return security_Girl->gesture(glance);
    main_Layer->run(wait(kSecondsBetweenNags));
    allDone() ? security_Girl->gesture(SecurityGirl::pickGlance()) : security_Girl->nag();
}

void Phase5_Fix_Theater_View::security_Char_Come() {
    security_Girl->greet(seat.done);
    // Each repair ends here after its delay, and the one that completes the set starts the show.
    if (allDone()) startShow();
}

void Phase5_Fix_Theater_View::startShow() {
    // A pending unlock would give the touches back in the middle of the show, so it is cancelled
    // before the lock.
    unschedule(&GameLayer::Touch_Enable);
    Touch_Disable();
    hint_Button->stopActions();  // its return after the last repair among them
    hint_Button->hide();
    menu_Button->hide();
    dark_Overlay->run(wait(2), fadeTo(220, 0.5f), wait(2), fadeOut(0),
                      SoundAction("This is a great movie night.mp3", 2.05f));
    screen_Light->run(wait(2), appear(), blink(2, 1));
    for (Spot* spot : spots) spot->done_Sparkles->run(wait(2.5f), park());
    for (Guest* guest : seated_Guests) guest->watchShow();
    particle_Layer->ResetParticle(Burst::FullScreen, {512, -10}, 5);
    scheduleOnce(&Phase::navigate, 6.5f);
}

}  // namespace cinema
