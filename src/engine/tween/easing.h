#pragma once
// Easing curves: progress 0..1 in, eased fraction out. Every curve starts at
// 0; all end at 1 except shake and punch, which swing out and come back to 0.
#include <cstdint>

namespace engine {

// The numbers are the curve codes game data uses. Note 2 is out and 3 is in
// for the quadratic curve; every later family runs in, out, in-out.
enum class Ease : std::uint8_t {
  Unset = 0,  // behaves as Linear
  Linear = 1,
  OutQuad = 2,
  InQuad = 3,
  InOutQuad = 4,
  InCubic = 5,
  OutCubic = 6,
  InOutCubic = 7,
  InQuart = 8,
  OutQuart = 9,
  InOutQuart = 10,
  InQuint = 11,
  OutQuint = 12,
  InOutQuint = 13,
  InSine = 14,
  OutSine = 15,
  InOutSine = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InBounce = 23,
  OutBounce = 24,
  InOutBounce = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InElastic = 29,
  OutElastic = 30,
  InOutElastic = 31,
  Spring = 32,
  Shake = 33,
  Punch = 34,
};

// A code outside the table is linear.
Ease EaseFromCode(int code);

// Progress is clamped to 0..1, so the ends are exact.
float Evaluate(Ease ease, float progress);

}  // namespace engine
