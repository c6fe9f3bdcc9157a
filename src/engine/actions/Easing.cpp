#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// Gives an overshoot of a tenth of the way.
constexpr float kOvershoot = 1.70158f;

} // namespace

float backIn(float t)
{
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float backOut(float t)
{
    return 1 - backIn(1 - t);
}
float sineIn(float t)
{
    return 1 - std::cos(t * kQuarterTurn);
}
float sineOut(float t)
{
    return std::sin(t * kQuarterTurn);
}
float exponentialOut(float t)
{
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

} // namespace engine::ease
