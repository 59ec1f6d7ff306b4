#pragma once

#include <string>

#include "engine/node.h"

namespace cinema {

/// Squash and stretch. Each effect ends at the design scale, whatever scale the sprite had; times are seconds.
class MyEffect {
public:
    /// Swells, then wobbles tall and wide: five steps.
    static void ShakingJelly(Node* sprite, float step, float delay);
    /// The same without the design factors.
    static void SimpleJelly(Node* sprite, float step, float delay);
    /// Crouches, and hops.
    static void BouncingJelly(Node* sprite, float step, float delay);
    /// Is pressed flat, and springs back.
    static void SmartJelly(Node* sprite, float springSeconds, float squashSeconds);

    /// Things are not captioned: the players cannot read yet.
    static void ShowName(const std::string& /*text*/, Vec2 /*point*/, float /*seconds*/) {}
};

/// Swells by a tenth and shrinks back, again and again, with a pause after each pulse.
void ScaleInOutEffect(Node* node, float pause = 0);
void ScaleInOutEffectOnce(Node* node);

}  // namespace cinema
