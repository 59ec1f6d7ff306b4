#pragma once

#include <string>

#include "helpers/stagecraft.h"

namespace cinema {

/// What the title screen and the hub share: buttons act as the finger comes down, and each has a tune of its own.
class ScreenLayer : public GameLayer {
protected:
    static constexpr float kFadeSeconds = 0.6f;

    void onTouchesMoved(const Touch& touch) override { touch_Point = toLocal(touch); }
    void onTouchesEnded(const Touch& touch) override { touch_Point = toLocal(touch); }
    void Tap_Sound() const override { TapSound(); }

    /// While the music is switched off the tune runs silently, ready for the switch.
    static void startTune(const std::string& tune) {
        audio().stopMusic();
        audio().playMusic(tune);
        if (music == 0) audio().setMusicVolume(0);
    }

    /// The stars that answer the choice of where to go next.
    void burstAt(const Node* chosen) {
        place<Emitter>(this, {.file = "ToolCompleteParticle.plist", .z = 100})->setPosition(chosen->position());
    }
};

}  // namespace cinema
