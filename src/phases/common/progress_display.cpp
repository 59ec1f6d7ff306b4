/*
 * Shows how far the job has come, with the total kept as a number that the bar and its sparkles
 * follow.
 */
#include "phases/common/progress_display.h"

#include "helpers/design_frame.h"
#include "helpers/steps.h"

namespace cinema {

ProgressDisplay::ProgressDisplay()
    : Sprite("Phs3_Progress_Bg.png"),
      progress_Bar(place<ProgressTimer>(this, {"Phs3_Progress.png", size().centre()})),
      progressing_Particles(placeStopped(this, {"progressingParticles.plist", barStart(), 1})),
      progress_Particles(place<Emitter>(this, {"progressParticles.plist", barStart(), 1})) {}

void ProgressDisplay::parkSparkle() { progress_Particles->setPosition(kParked); }

void ProgressDisplay::rise(int percent) {
    progress_Value += percent;
    progress_Particles->setPosition(barStart());
    progress_Particles->run(moveBy({150, 0}, 1.2f), park());
    progressing_Particles->run(wait(0.2f), ParticleReset(progressing_Particles, 1.3f));
    // Fills to the new total, not by the step: 20 on top of 40 gives 60. full() counts the step at
    // once, before the bar shows it.
    progress_Bar->run(wait(0.2f), fillTo(static_cast<float>(progress_Value), 1));
}

}  // namespace cinema
