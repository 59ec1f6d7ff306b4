/*
 * Chains growths and hops into wobbles and pulses, each run on the node as one sequence.
 */
#include "helpers/my_effect.h"

#include "helpers/design_frame.h"

namespace cinema {
namespace {

Action pulse() { return sequence(growTo(designed(1.1f), 0.5f), growTo(designed(1), 0.5f)); }

}  // namespace

void MyEffect::ShakingJelly(Node* sprite, float step, float delay) {
    sprite->run(wait(delay), growTo(1.2f * DesignScale(), step),
                growThrough({{1, 1.2f}, {1.2f, 1}, {1, 1.2f}, 1}, step));
}

void MyEffect::SimpleJelly(Node* sprite, float step, float delay) {
    sprite->run(wait(delay), growTo(1.2f, step), growTo({1, 1.2f}, step), growTo({1.2f, 1}, step),
                growTo({1, 1.2f}, step), growTo(1, step));
}

// The hop starts when both squash steps are over, and the design scale returns only after it: five
// steps in all.
void MyEffect::BouncingJelly(Node* sprite, float step, float delay) {
    sprite->run(wait(delay), growThrough({{1.2f, 0.9f}, {0.85f, 1}}, step), hop(25 * DesignScaleY(), 2 * step),
                growTo(designed(1), step));
}

// The squash runs first, though its time is the last argument.
void MyEffect::SmartJelly(Node* sprite, float springSeconds, float squashSeconds) {
    sprite->run(growTo(designed({1, 0.4f}), squashSeconds), growTo(designed(1), springSeconds, ease::backOut));
}

// A pulse takes 1 s, so a pause of 2 starts one every 3 s.
void ScaleInOutEffect(Node* node, float pause) { node->run(forever(pulse(), wait(pause))); }

void ScaleInOutEffectOnce(Node* node) { node->run(pulse()); }

}  // namespace cinema
