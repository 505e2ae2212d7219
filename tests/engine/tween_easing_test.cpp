// Curve values at points worked out by hand from each curve's formula.
#include <gtest/gtest.h>

#include "engine/tween/easing.h"

namespace {

using engine::Ease;

// Checks the easing curves through two calls: EaseFromCode, which turns a number into a curve, and
// Evaluate, which turns a curve and a progress into an eased value. The kPoints table drives the
// first test, which names its curves directly. The second reaches the curves by code instead and
// looks at their ends and just beyond them. The third pins single codes, so renumbering one of
// those shows up there even when the shapes stay right.
struct Point {
  Ease ease;
  float progress;
  // May lie outside 0..1, because some curves overshoot: OutBack at 0.5 is 1 - 2.70158 / 8 +
  // 1.70158 / 4 = 1.0876975.
  float expected;
};

// Closed forms where they exist: e.g. out-sine at 1/2 is sin(pi/4), in-circ
// at 0.6 is 1 - sqrt(0.64), out-elastic at 1/2 is 1 + 2^-5 sin(5pi/6).
const Point kPoints[] = {
    {Ease::Unset, 0.3f, 0.3f},
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::InExpo, 0.9f, 0.5f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::OutExpo, 0.1f, 0.5f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.6f, 0.2f},
    {Ease::OutCirc, 0.4f, 0.8f},
    {Ease::InOutCirc, 0.3f, 0.1f},
    {Ease::InOutCirc, 0.7f, 0.9f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::OutBounce, 0.95f, 0.98453125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InBounce, 0.8f, 0.6975f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.09968184f},
    {Ease::InOutBack, 0.75f, 1.09968184f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.1f, 1.25f},
    {Ease::InOutElastic, 0.25f, 0.01196944f},
    {Ease::InOutElastic, 0.75f, 0.98803056f},
    {Ease::Spring, 0.25f, 0.66333671f},
    {Ease::Spring, 0.5f, 1.0510158f},
    {Ease::Shake, 1.0f / 12, 11.0f / 12},
    {Ease::Shake, 0.25f, -0.75f},
    {Ease::Shake, 0.5f, 0.0f},
    {Ease::Punch, 0.075f, 0.59460356f},
    {Ease::Punch, 0.25f, -0.15309311f},
};

TEST(Easing, CurvesPassThroughHandWorkedPoints) {
  for (const Point& point : kPoints) {
    SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(point.ease) << " at " << point.progress);
    // The tolerance is absolute and covers float rounding in sines, roots and powers. EXPECT keeps
    // the loop going after a miss, so one run lists every wrong point.
    EXPECT_NEAR(engine::Evaluate(point.ease, point.progress), point.expected, 2e-6f);
  }
}

TEST(Easing, EveryCurveStartsAtZeroAndShakeAndPunchComeBackToIt) {
  // 34 is the code of Punch, the highest curve pinned below. A higher code would fall back to
  // Linear and pass here without testing anything new, so this bound has to grow with the table.
  for (int code = 0; code <= 34; ++code) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    const Ease ease = engine::EaseFromCode(code);
    const bool returns = ease == Ease::Shake || ease == Ease::Punch;
    // Exact on purpose. The InExpo points fit 2^(10(t - 1)), which at 0 would leave 1/1024, so the
    // ends must come out as true end values and not merely close ones.
    EXPECT_EQ(engine::Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1), returns ? 0.0f : 1.0f);
    // Outside 0..1 a curve holds its end values.
    EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1.5f), returns ? 0.0f : 1.0f);
  }
}

TEST(Easing, CodesOfTheTableNameTheirCurvesAndOthersAreLinear) {
  // Unset stays distinct from Linear as a code, although both give 0.3 at 0.3 in the point table.
  EXPECT_EQ(engine::EaseFromCode(0), Ease::Unset);
  EXPECT_EQ(engine::EaseFromCode(2), Ease::OutQuad);
  EXPECT_EQ(engine::EaseFromCode(3), Ease::InQuad);
  EXPECT_EQ(engine::EaseFromCode(27), Ease::OutBack);
  EXPECT_EQ(engine::EaseFromCode(34), Ease::Punch);
  // 35 and -1 sit just outside the two ends of the table, where the lookup must still return a
  // usable curve.
  EXPECT_EQ(engine::EaseFromCode(35), Ease::Linear);
  EXPECT_EQ(engine::EaseFromCode(-1), Ease::Linear);
}

}  // namespace
