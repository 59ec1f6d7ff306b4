#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

namespace cinema {

/// The layer with the pointing hand that shows a child what to do. A new hint replaces the one on the same sprite.
class HintAnimation : public Layer {
public:
    static constexpr int kEndless = -1;
    /// From the hand's position to its fingertip.
    static constexpr Vec2 kFingertip{-27, 10};
    /// The same from the points of a one-way hint.
    static constexpr Vec2 kSlidingFingertip = kFingertip + Vec2{50, 0};

    HintAnimation();
    static std::unique_ptr<Scene> createScene() { return Scene::of<HintAnimation>(); }

    /// The hand slides from one point to the other, again and again, 50 units to the right of both.
    void OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int times = kEndless, float moveSeconds = 1);
    /// The same with the arrow.
    void OneWayHintAnimation_talo(float delay, Vec2 from, Vec2 to, int times = kEndless, float moveSeconds = 1);
    /// The hand slides there and back.
    void TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, int times = kEndless, float moveSeconds = 1);

    /// The hand fades in and out on a spot.
    void BlinkHint(Vec2 point);
    /// The blinking starts at once, but is not seen until the delay has passed.
    void BlinkHint(Vec2 point, float delay);

    /// A circle pulses on a spot.
    void RoundHint(Vec2 point, float delay) { pulseCircle(point, delay, 0.3f, 0.8f); }
    void RoundHint_small(Vec2 point, float delay) { pulseCircle(point, delay, 0.1f, 0.4f); }

    /// Puts away the hand and the circle; the arrow stays.
    void HideHint();
    void HideRoundHint();

    Sprite* const handSprite;
    Sprite* const arrowSprite;
    Sprite* const circleSprite;

private:
    Sprite* addHidden(std::string_view picture);
    void begin(Sprite* pointer, Vec2 point) const;
    void pulseCircle(Vec2 point, float delay, float smallest, float largest);

    float handRotation = 0;
};

}  // namespace cinema
