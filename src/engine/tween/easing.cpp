/*
 * Evaluate turns a curve and a progress into an eased fraction: it answers for the ends of 0..1
 * and everything outside them itself, then picks one function for the curve. Each family with in,
 * out and in-out forms writes its in-curve once, as a lambda, and Shaped derives the other two
 * from it. Spring, shake and punch have a single form. The curve functions rely on Evaluate for
 * their input range, and nothing is kept between calls.
 */
#include "engine/tween/easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

enum class Shape { In, Out, InOut };

// Out is the in-curve turned half a turn; in-out runs it on each half.
template <class In>
float Shaped(Shape shape, float t, In in) {
  switch (shape) {
    case Shape::In: return in(t);
    case Shape::Out: return 1 - in(1 - t);
    // With a square in-curve, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875;
    // the halves meet at 0.5.
    case Shape::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
  return t;
}

template <int Exponent>
float Power(Shape shape, float t) {
  return Shaped(shape, t, [](float u) {
    float product = u;
    for (int i = 1; i < Exponent; ++i) product *= u;
    return product;
  });
}

float Sine(Shape shape, float t) {
  return Shaped(shape, t, [](float u) { return 1 - std::cos(u * kPi / 2); });
}

float Expo(Shape shape, float t) {
  // 2^-10 is not 0: the curve is pinned to its start.
  return Shaped(shape, t, [](float u) { return u <= 0 ? 0.0f : std::exp2(10 * (u - 1)); });
}

float Circ(Shape shape, float t) {
  return Shaped(shape, t, [](float u) { return 1 - std::sqrt(1 - u * u); });
}

// Four parabolic hops, each landing on 1 with a quarter of the last height.
float BounceOut(float u) {
  // k is span squared, so the first parabola reaches 1 at u = 1 / span. At 2 / span the second
  // gives k * (0.5 / span)^2 + 0.75 = 0.25 + 0.75 = 1, so the pieces join.
  constexpr float k = 7.5625f, span = 2.75f;
  if (u < 1 / span) return k * u * u;
  if (u < 2 / span) {
    u -= 1.5f / span;
    return k * u * u + 0.75f;
  }
  if (u < 2.5f / span) {
    u -= 2.25f / span;
    return k * u * u + 0.9375f;
  }
  u -= 2.625f / span;
  return k * u * u + 0.984375f;
}

float Bounce(Shape shape, float t) {
  // The hops are written as an out-curve, so they are flipped here; Shape::Out flips them back to
  // plain BounceOut.
  return Shaped(shape, t, [](float u) { return 1 - BounceOut(1 - u); });
}

// Overshoot of about 10 %; the in-out form pulls back harder on each half.
float Back(Shape shape, float t) {
  const float s = shape == Shape::InOut ? 1.70158f * 1.525f : 1.70158f;
  // Negative until u passes s / (s + 1), about 0.63 for the smaller s, yet exactly s + 1 - s = 1
  // at the end.
  return Shaped(shape, t, [s](float u) { return u * u * ((s + 1) * u - s); });
}

// Amplitude 1, so the phase shift is a quarter period.
float Elastic(Shape shape, float t) {
  const float period = shape == Shape::InOut ? 0.45f : 0.3f;
  return Shaped(shape, t, [period](float u) {
    // The formula alone would leave a remnant of up to 2^-10 at the start.
    if (u <= 0) return 0.0f;
    if (u >= 1) return 1.0f;
    const float v = u - 1;
    return -std::exp2(10 * v) * std::sin((v - period / 4) * 2 * kPi / period);
  });
}

float Spring(float t) {
  const float rest = 1 - t;
  // As rest reaches 0 the swing and the extra factor both vanish, leaving 1. The fractional power
  // needs rest >= 0, so t must not pass 1.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f) + t) * (1 + 1.2f * rest);
}

// Three swings that die away.
float Shake(float t) { return (1 - t) * std::sin(6 * kPi * t); }

// A hit towards the target and a damped ring back to the start.
float Punch(float t) { return std::exp2(-10 * t) * std::sin(2 * kPi * t / 0.3f); }

}  // namespace

Ease EaseFromCode(int code) {
  // Holds only while Punch has the highest code and the codes have no gaps: 34 is Punch, 35 and -1
  // become Linear.
  return code >= 0 && code <= static_cast<int>(Ease::Punch) ? static_cast<Ease>(code) : Ease::Linear;
}

float Evaluate(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0)) return 0;
  // Punch's own formula still rings slightly at 1, so its return to 0 is settled here.
  if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0.0f : 1.0f;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InQuad: return Power<2>(Shape::In, t);
    case Ease::OutQuad: return Power<2>(Shape::Out, t);
    case Ease::InOutQuad: return Power<2>(Shape::InOut, t);
    case Ease::InCubic: return Power<3>(Shape::In, t);
    case Ease::OutCubic: return Power<3>(Shape::Out, t);
    case Ease::InOutCubic: return Power<3>(Shape::InOut, t);
    case Ease::InQuart: return Power<4>(Shape::In, t);
    case Ease::OutQuart: return Power<4>(Shape::Out, t);
    case Ease::InOutQuart: return Power<4>(Shape::InOut, t);
    case Ease::InQuint: return Power<5>(Shape::In, t);
    case Ease::OutQuint: return Power<5>(Shape::Out, t);
    case Ease::InOutQuint: return Power<5>(Shape::InOut, t);
    case Ease::InSine: return Sine(Shape::In, t);
    case Ease::OutSine: return Sine(Shape::Out, t);
    case Ease::InOutSine: return Sine(Shape::InOut, t);
    case Ease::InExpo: return Expo(Shape::In, t);
    case Ease::OutExpo: return Expo(Shape::Out, t);
    case Ease::InOutExpo: return Expo(Shape::InOut, t);
    case Ease::InCirc: return Circ(Shape::In, t);
    case Ease::OutCirc: return Circ(Shape::Out, t);
    case Ease::InOutCirc: return Circ(Shape::InOut, t);
    case Ease::InBounce: return Bounce(Shape::In, t);
    case Ease::OutBounce: return Bounce(Shape::Out, t);
    case Ease::InOutBounce: return Bounce(Shape::InOut, t);
    case Ease::InBack: return Back(Shape::In, t);
    case Ease::OutBack: return Back(Shape::Out, t);
    case Ease::InOutBack: return Back(Shape::InOut, t);
    case Ease::InElastic: return Elastic(Shape::In, t);
    case Ease::OutElastic: return Elastic(Shape::Out, t);
    case Ease::InOutElastic: return Elastic(Shape::InOut, t);
    case Ease::Spring: return Spring(t);
    case Ease::Shake: return Shake(t);
    case Ease::Punch: return Punch(t);
  }
  return t;
}

}  // namespace engine
