// Curves that reshape an action's progress. Each leads from 0 at t = 0 to 1 at t = 1.
#pragma once

namespace cinema {

using Ease = float (*)(float t);

namespace ease {

float linear(float t);
float smooth(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
/// The elastic curves swing with a period of 0.3.
float elasticOut(float t);
float elasticInOut(float t);

}  // namespace ease
}  // namespace cinema
