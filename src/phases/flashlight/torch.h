// The torch, and the darkness in which it makes a hole of light.
#pragma once

#include "phases/common/phase.h"

namespace cinema::flashlight {

/// It can be picked up whenever it is not busy.
class Torch final : public Sprite {
public:
    /// Tumbles in from the right.
    Torch();

    bool held() const { return tag() == kBusy; }
    void switchOn();
    /// Leaves the finger, but shines on.
    void release();
    void switchOff();

    /// Throbs to be noticed.
    void beckon() { run(pulses(2, 0.2f)); }
    void goHome();
    /// Cheers for a find, stays on the spectator while the usher speaks, goes home, and then does `next`.
    void restAfterFind(float reactionTime, Action next);

private:
    static Action pulses(int times, float secondsEach);

    Emitter* torch_Glow = nullptr;
    /// Off and on, held so that emptying the picture cache at each switch never decodes one of them again.
    std::array<std::shared_ptr<const Picture>, 2> pictures_;
};

class Darkness final : public Sprite {
public:
    Darkness();

    void openAt(Vec2 hole);
    void close();
    /// After a find: the hole fills in at once, and the darkness is put back in the middle a moment later.
    void closeAfter(float seconds);

private:
    /// Held so that emptying the picture cache never makes a drag wait for one of them to be decoded again.
    std::array<std::shared_ptr<const Picture>, 2> pictures_;
};

}  // namespace cinema::flashlight
