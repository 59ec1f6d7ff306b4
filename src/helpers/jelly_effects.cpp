/*
 * Runs squash and stretch as chains of growths to design scales, which replace the node's own
 * scale.
 */
#include "helpers/jelly_effects.h"

#include "helpers/design_frame.h"

namespace cinema {
namespace {

constexpr Scale kFlatBall{1.2f, 0.85f};
constexpr Scale kTallBall{0.85f, 1.2f};

}  // namespace

void JellyEffects::BouncingJelly_Square_Menu(Node* item, float step, float delay) {
    item->run(wait(delay), growThrough({{1.2f, 0.9f}, {0.85f, 1}, 1}, step));
}

void JellyEffects::BouncingJelly_Circle(Node* sprite, float step, float delay) {
    sprite->run(wait(delay), growThrough({kFlatBall, kTallBall, 1}, step));
}

// The hop spans the two growths beside it. With the crouch and the landing, the whole takes five
// steps, or 0.5 s at 0.1.
void JellyEffects::CircleJump(Node* sprite, float step, float delay) {
    sprite->run(wait(delay), growTo(designed(kFlatBall), step),
                together(hop(25 * DesignScaleY(), 2 * step), growThrough({kTallBall, 1}, step)),
                growThrough({kFlatBall, 1}, step));
}

}  // namespace cinema
