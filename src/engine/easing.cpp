#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace cinema::ease {
namespace {

constexpr float kOvershoot = 1.70158f;  // swings a tenth too far
constexpr float kElasticPeriod = 0.3f;

float pullBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float elasticIn(float t) { return 1 - elasticOut(1 - t); }

/// `in` over the first half, and its mirror image over the second.
float inOut(Ease in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float linear(float t) { return t; }
float smooth(float t) { return t * t * (3 - 2 * t); }

float backIn(float t) { return pullBack(t, kOvershoot); }
float backOut(float t) { return 1 - backIn(1 - t); }
float backInOut(float t) {
    return inOut([](float half) { return pullBack(half, kOvershoot * 1.525f); }, t);
}

float bounceOut(float t) {
    // A fall and three bounces, each a quarter as high as the one before.
    const float u = t * 2.75f;
    const auto bounce = [u](float middle, float height) { return 1 - height + (u - middle) * (u - middle); };
    if (u < 1) return bounce(0, 1);
    if (u < 2) return bounce(1.5f, 1 / 4.f);
    if (u < 2.5f) return bounce(2.25f, 1 / 16.f);
    return bounce(2.625f, 1 / 64.f);
}

float exponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float exponentialOut(float t) { return 1 - exponentialIn(1 - t); }

float elasticOut(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / kElasticPeriod);
}
float elasticInOut(float t) { return inOut(elasticIn, t); }

}  // namespace cinema::ease
