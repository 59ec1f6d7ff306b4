#pragma once

#include "engine/node.h"

namespace cinema {

enum class ActionEffects {
    // From a window's length away, to where the node stands now.
    EnterFromAbove = 0,
    EnterFromBelow = 1,
    EnterFromLeft = 2,
    EnterFromRight = 3,

    LeaveUpwards = 4,
    LeaveDownwards = 5,
    LeaveToLeft = 6,
    LeaveToRight = 7,

    ShrinkPulse = 8,
    GrowPulse = 9,
    FlipHorizontally = 10,
    FlipVertically = 11,
    Shake = 12,  ///< Stops the node's other actions, and keeps a pace of its own.
    Hop = 13,
    Jelly = 14,  ///< Does not wait for the delay.
};

/// Ready-made entrances, exits and flourishes for a sprite, a menu item or a menu. Times are seconds.
class EntryEffects {
public:
    /// An effect of several steps takes the duration for each.
    static void EntryAction(Node* node, float duration, float delay, ActionEffects effect);
    static void EntryAction(Node* node, float duration, ActionEffects effect) {
        EntryAction(node, duration, 0, effect);
    }
    static void EntryAction(Node* node, ActionEffects effect) { EntryAction(node, 0, 0, effect); }
};

}  // namespace cinema
