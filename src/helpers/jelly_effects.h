#pragma once

#include "helpers/my_effect.h"

namespace cinema {

/// Squash and stretch to suit a sprite's or a menu item's shape. Each ends at the design scale; times are seconds.
class JellyEffects {
public:
    /// Squashes and narrows, but stays where the finger is.
    static void BouncingJelly_Square_Menu(Node* item, float step, float delay);
    /// The same with a hop.
    static void BouncingJelly_Square(Node* sprite, float step, float delay) {
        MyEffect::BouncingJelly(sprite, step, delay);
    }
    /// A round thing gives in height what it takes in width.
    static void BouncingJelly_Circle(Node* sprite, float step, float delay);
    /// Crouches, stretches through a jump, and lands softly.
    static void CircleJump(Node* sprite, float step, float delay);

    static constexpr auto SmartJelly = MyEffect::SmartJelly;
    static constexpr auto SimpleJelly = MyEffect::SimpleJelly;
    static constexpr auto ShakingJelly = MyEffect::ShakingJelly;
};

}  // namespace cinema
