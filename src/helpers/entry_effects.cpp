/*
 * Plays one chosen effect on a node, mostly through small lambdas that build the action and run it
 * after the delay. Entrances and the shake end at the place the node had at the call, while exits
 * move by an offset from where it is. Pulses, flips and the jelly end at a design scale, whatever
 * scale the node had.
 */
#include "helpers/entry_effects.h"

#include <array>

#include "engine/director.h"
#include "helpers/design_frame.h"

namespace cinema {
namespace {

// Each offset counts from the resting place, not from the last jolt, and the closing zero brings
// the node home. Sixteen jolts of 0.03 s take 0.48 s.
Action shakeAbout(Vec2 rest) {
    constexpr float kJolt = 0.03f;
    constexpr auto kOffsets = std::to_array<Vec2>({{5, 0},
                                                   {-5, 0},
                                                   {0, 5},
                                                   {0, -5},
                                                   {3, 4},
                                                   {-4, -3},
                                                   {-3, 4},
                                                   {4, -3},
                                                   {-4, 0},
                                                   {4, 0},
                                                   {0, -4},
                                                   {0, 4},
                                                   {3, 0},
                                                   {-3, 0},
                                                   {0, 3},
                                                   {0, 0}});
    std::vector<Action> jolts;
    jolts.reserve(kOffsets.size());
    for (const Vec2 offset : kOffsets) jolts.push_back(moveTo(rest + offset, kJolt));
    return sequence(std::move(jolts));
}

}  // namespace

void EntryEffects::EntryAction(Node* node, float duration, float delay, ActionEffects effect) {
    const Vec2 rest = node->position();
    const Vec2 up{0, director().windowSize().height};
    const Vec2 right{director().windowSize().width, 0};
    const float full = DesignScale();

    const auto play = [&](Action action) { node->run(wait(delay), std::move(action)); };
    // The node leaves its place at once, before the delay, so it is not seen there while it waits.
    // In a window 1024 wide, a node at x 300 that enters from the right starts at 1324.
    const auto enterFrom = [&](Vec2 offset, Ease curve) {
        node->setPosition(rest + offset);
        play(moveTo(rest, duration, curve));
    };
    const auto leaveBy = [&](Vec2 offset) { play(moveBy(offset, duration, ease::backIn)); };
    // Each half takes the full duration, so 0.2 gives a pulse of 0.4 s.
    const auto pulseTo = [&](float scale) { play(sequence(growTo(scale * full, duration), growTo(full, duration))); };

    using enum ActionEffects;
    switch (effect) {
        case EnterFromAbove: return enterFrom(up, ease::backOut);
        case EnterFromBelow: return enterFrom(-up, ease::backOut);
        case EnterFromLeft: return enterFrom(-right, ease::backOut);
        case EnterFromRight: return enterFrom(right, ease::bounceOut);
        case LeaveUpwards: return leaveBy(up);
        case LeaveDownwards: return leaveBy(-up);
        case LeaveToLeft: return leaveBy(-right);
        case LeaveToRight: return leaveBy(right);
        case ShrinkPulse: return pulseTo(0.8f);
        case GrowPulse: return pulseTo(1.15f);
        // The target is absolute, so flipping a second time leaves the node mirrored.
        case FlipHorizontally: return play(growTo(designed({-1, 1}), duration));
        case FlipVertically: return play(growTo(designed({1, -1}), duration));
        case Shake: node->stopActions(); return play(shakeAbout(rest));
        case Hop: return play(hop(40 * DesignScaleY(), duration));
        case Jelly:
            // Two rounds of two growths and one back to full make five durations.
            return node->run(repeat(2, growTo({1.2f * full, full}, duration), growTo({full, 1.2f * full}, duration)),
                             growTo(full, duration));
    }
}

}  // namespace cinema
