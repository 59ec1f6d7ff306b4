#pragma once

#include "engine/emitter.h"
#include "engine/progress_timer.h"

namespace cinema {

/// A framed bar that fills with a sparkle as customers are served.
class ProgressDisplay : public Sprite {
public:
    ProgressDisplay();

    /// Until the first rise the sparkle waits at the start of the bar, unless it is parked.
    void parkSparkle();
    void rise(int percent);
    bool full() const { return progress_Value >= 100; }

private:
    Vec2 barStart() const { return {50, size().height / 2}; }

    ProgressTimer* const progress_Bar;
    Emitter* const progressing_Particles;
    Emitter* const progress_Particles;
    int progress_Value = 0;
};

}  // namespace cinema
