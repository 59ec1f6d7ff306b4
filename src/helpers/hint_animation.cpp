/*
 * Drives three sprites that are made once, transparent and far off, and reused for every hint. A
 * hint stops what its sprite was doing, resets it at the new point and runs a new action, often
 * after a delay. Hiding stops the action and moves the sprite away.
 */
#include "helpers/hint_animation.h"

#include "helpers/design_frame.h"

namespace cinema {
namespace {

/// Where a sliding pointer goes so that its tip, not its middle, is on the point.
Vec2 beside(Vec2 point) { return point + DesignPoint(50, 0); }

// Stopping comes first: an endless blink left running would bring the opacity back.
void putAway(Sprite* sprite) {
    sprite->stopActions();
    sprite->setPosition({10000, 100000});
    sprite->setOpacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : handSprite(addHidden("Indication_Hand.png")),
      arrowSprite(addHidden("Arrow_Indication.png")),
      circleSprite(addHidden("Indication.png")) {}

Sprite* HintAnimation::addHidden(std::string_view picture) {
    Sprite* sprite = place(this, {picture, {1000000, 1000000}});
    sprite->setScale(DesignScale());
    sprite->setOpacity(0);
    return sprite;
}

void HintAnimation::begin(Sprite* pointer, Vec2 point) const {
    pointer->stopActions();
    pointer->setRotation(handRotation);
    pointer->setPosition(point);
    // A delayed blink that is cut short would leave the hand at no size for every later hint.
    pointer->setScale(DesignScale());
}

// The jump back to the start follows vanish(), so the return is not seen. With factors of 1, a
// hint from x 100 to x 300 slides the hand from 150 to 350.
void HintAnimation::OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int times, float moveSeconds) {
    begin(handSprite, beside(from));
    handSprite->run(
        wait(delay), fadeIn(0),
        repeat(times, appear(), moveTo(beside(to), moveSeconds), vanish(), placeAt(beside(from)), wait(0.2f)));
}

void HintAnimation::OneWayHintAnimation_talo(float delay, Vec2 from, Vec2 to, int times, float moveSeconds) {
    begin(arrowSprite, beside(from));
    arrowSprite->run(
        wait(delay), fadeIn(0),
        repeat(times, moveTo(beside(to), moveSeconds), vanish(), placeAt(beside(from)), wait(0.2f), appear()));
}

void HintAnimation::TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, int times, float moveSeconds) {
    begin(handSprite, from);
    handSprite->show();
    handSprite->run(wait(delay), fadeIn(0), repeat(times, moveTo(to, moveSeconds), moveTo(from, moveSeconds)));
}

void HintAnimation::BlinkHint(Vec2 point) {
    begin(handSprite, point);
    handSprite->show();
    handSprite->run(forever(fadeIn(0.5f), wait(0.5f), fadeOut(0.3f), wait(0.2f)));
}

// begin() resets the scale, so the zero has to follow the start of the blink. The growth runs
// beside the blinking: a round lasts 1.5 s, so a delay of 2 s shows the hand 0.5 s into its second
// round, just faded in.
void HintAnimation::BlinkHint(Vec2 point, float delay) {
    BlinkHint(point);
    handSprite->setScale(0);
    handSprite->run(wait(delay), growTo(designed(1), 0));
}

// putAway() also moves the circle, so its point is set afterwards. It stays transparent until the
// delay is over.
void HintAnimation::pulseCircle(Vec2 point, float delay, float smallest, float largest) {
    putAway(circleSprite);
    circleSprite->setScale(DesignScale());
    circleSprite->setZ(100000);
    circleSprite->setPosition(point);
    circleSprite->run(wait(delay), fadeIn(0),
                      forever(growTo(smallest * DesignScale(), 0.5f), wait(0.01f),
                              growTo(largest * DesignScale(), 0.5f), wait(0.01f)));
}

void HintAnimation::HideHint() {
    putAway(handSprite);
    putAway(circleSprite);
}

void HintAnimation::HideRoundHint() { putAway(circleSprite); }

}  // namespace cinema
