#pragma once

/// Curves for `act::eased`. Each maps 0 to 0 and 1 to 1.
namespace engine::ease {

using Curve = float (*)(float);

/// Backs up a little before it leaves.
float backIn(float t);
/// Overshoots and settles.
float backOut(float t);
float sineIn(float t);
float sineOut(float t);
float exponentialOut(float t);

} // namespace engine::ease
