#pragma once

#include "phases/common/phase.h"
#include "phases/common/progress_display.h"

namespace cinema {

/// A job at a counter: customers are served until a progress bar is full, with a hint button to help.
class CounterPhase : public Phase {
protected:
    CounterPhase() = default;

    /// Adds the hint button, which pulses every two to three seconds.
    void addHintButton(Vec2 position, Scale scale);
    void setButtonsVisible(bool visible) override;

    /// Stops the job's timers and input; popcorn flies after 2 s, and the hub comes after 3.5 s.
    void celebrateAndLeave();

    ParticleSetup* const particle_Layer = add<ParticleSetup>(1000);
    HintAnimation* const hint_Layer = add<HintAnimation>(1000);
    Sprite* hint_Button = nullptr;
    ProgressDisplay* progress_Bg = nullptr;
};

}  // namespace cinema
