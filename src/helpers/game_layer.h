#pragma once

#include "engine/audio.h"
#include "engine/layer.h"

namespace cinema {

/// What every screen and job has: the latest touch, a back key that wakes up late, and the input lock.
class GameLayer : public Layer {
public:
    void Touch_Enable() { switchInput(true); }
    void Touch_Disable() { switchInput(false); }
    /// Holds back touches and the back key for a while. It replaces a lock that is still running.
    void lockInput(float seconds) {
        Touch_Disable();
        scheduleOnce(&GameLayer::Touch_Enable, seconds);
    }

protected:
    void EnableKeyBack() { listenForKeys(); }
    void EnabledKeyBack() { EnableKeyBack(); }
    void DisableKeyBack() { listenForKeys(false); }

    /// The jobs' own click; the title screen and the hub have another.
    virtual void Tap_Sound() const { playEffect("otherbutton.mp3"); }
    /// No scene has a sound for its entry.
    static void Entry_Sound() { playEffect(""); }

    /// In this layer's space. Every touch handler writes it first.
    Vec2 touch_Point;
    /// Whether the finger is in the box of a node that is laid out in this layer's space.
    bool touches(const Node* node) const { return node->box().contains(touch_Point); }
};

}  // namespace cinema
