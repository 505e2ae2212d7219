// Loops, ping-pong, delays and the game clock. A value tween from 0 to 1 over
// one second makes the pass position readable: frame 75 is a quarter into the
// second pass, frame 135 a quarter into the third.
#include <string>
#include <vector>

#include "engine/tween_fixture.h"

namespace {

// Steps tweens frame by frame and checks when they start, repeat, end and call back. Most tests
// use Track, whose tween copies its current value into seen, so the last reported value can still
// be read after the tween has ended. Others scale the object, to show which starting value a
// delayed or nested tween picks up. The clock test changes timeScale between steps and expects
// tweens and delayed calls to stop and resume together.
class TweenTimingTest : public TweenFixture {
 protected:
  engine::Tween Track(float seconds = 1) {
    return tweens.Value(&object, 0, 1, seconds, [this](float value) { seen = value; });
  }
  // -1 lies outside the 0..1 a tracked tween reports, so a tween that has not stepped yet can be
  // told apart.
  float seen = -1;
};

TEST_F(TweenTimingTest, PassesRestartOrSwingBackAndEndAfterTheirCount) {
  constexpr float kDone = -2;  // the tween has ended by then
  struct Case {
    const char* name;
    int passes;  // 0 leaves the count unset
    bool pingPong;
    float at75, at135, at195;
    float last;  // the value it ends on, or where it is at frame 195
  };
  const Case cases[] = {
      {"once", 0, false, kDone, kDone, kDone, 1},
      {"one pass", 1, false, kDone, kDone, kDone, 1},
      {"two passes", 2, false, 0.25f, kDone, kDone, 1},
      {"restart for ever", -1, false, 0.25f, 0.25f, 0.25f, 0.25f},
      {"any negative count is for ever", -7, false, 0.25f, 0.25f, 0.25f, 0.25f},
      {"ping-pong, count unset", 0, true, 0.75f, 0.25f, 0.75f, 0.75f},
      {"ping-pong for ever", -1, true, 0.75f, 0.25f, 0.75f, 0.75f},
      {"ping-pong there and back", 2, true, 0.75f, kDone, kDone, 0},
      {"ping-pong three ways", 3, true, 0.75f, 0.25f, kDone, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Tween tween = Track();
    int completed = 0;
    tweens.SetOnComplete(tween, [&] { ++completed; });
    // Skipped for 0, so the ping-pong row with its count unset shows that SetPingPong alone makes
    // the tween run for ever.
    if (c.passes != 0) tweens.SetLoops(tween, c.passes);
    if (c.pingPong) tweens.SetPingPong(tween);
    // 15 frames here and 60 in each round below give readings at frames 75, 135 and 195, well away
    // from the ends of a pass.
    Frames(15);
    EXPECT_NEAR(seen, 0.25f, 1e-4f);
    const float expected[] = {c.at75, c.at135, c.at195};
    for (const float at : expected) {
      Frames(60);
      EXPECT_EQ(tweens.IsRunning(tween), at != kDone);
      if (at != kDone) {
        EXPECT_NEAR(seen, at, 1e-4f);
      }
    }
    // Ping-pong with two passes ends back on 0, with three on 1. For ended tweens this is the
    // value left by their last step.
    EXPECT_NEAR(seen, c.last, 1e-4f);
    EXPECT_EQ(completed, tweens.IsRunning(tween) ? 0 : 1);
    // An endless tween would otherwise keep writing seen during the next case. Ended tweens are
    // killed too, so Kill must accept a finished handle.
    tweens.Kill(tween);
  }
}

TEST_F(TweenTimingTest, AZeroLengthTweenLandsOnTheNextStep) {
  object.transform().localScale = {1, 1, 1};
  int completed = 0;
  tweens.SetOnComplete(tweens.Scale(object, 2, 0), [&] { ++completed; });
  EXPECT_EQ(object.transform().localScale.x, 1);
  Frames(1);
  EXPECT_EQ(object.transform().localScale.x, 2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimingTest, AZeroLengthLoopHoldsItsTargetEveryStep) {
  std::vector<float> values;
  const engine::Tween hold = tweens.Value(&object, 0, 5, 0, [&](float value) { values.push_back(value); });
  tweens.SetLoops(hold, -1);
  Frames(3);
  // One report per step: with no length, a pass ends at once, and the loop must not spin through
  // passes within a single step.
  EXPECT_EQ(values, (std::vector<float>{5, 5, 5}));
  EXPECT_TRUE(tweens.IsRunning(hold));
}

TEST_F(TweenTimingTest, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
  object.transform().localScale = {1, 1, 1};
  const engine::Tween tween = tweens.Scale(object, 4, 1);
  tweens.SetDelay(tween, 0.5f);
  Frames(20);
  EXPECT_EQ(object.transform().localScale.x, 1);
  // Moves the scale during the delay. Half way from 2 to 4 is 3; a start remembered from before
  // the delay would give 2.5.
  object.transform().localScale = {2, 2, 1};
  Frames(40);  // half a second into the tween
  EXPECT_NEAR(object.transform().localScale.x, 3, 1e-4f);
}

TEST_F(TweenTimingTest, AZeroDelayStartsAtOnce) {
  const engine::Tween tween = Track();
  tweens.SetDelay(tween, 0);
  Frames(1);
  // The first frame already counts in full, so a zero delay costs no step.
  EXPECT_NEAR(seen, 1.0f / 60, 1e-6f);
}

TEST_F(TweenTimingTest, ATweenStartedByACallbackBeginsOnTheNextStep) {
  object.transform().localScale = {1, 1, 1};
  const engine::Tween first = tweens.DelayedCall(0, [&] { tweens.Scale(object, 3, 1); });
  Frames(1);
  EXPECT_FALSE(tweens.IsRunning(first));
  // The delayed call has ended, so the one active tween is the scale it started. That one has not
  // stepped yet, or the scale would be 1 + 2/60.
  EXPECT_EQ(tweens.activeCount(), 1u);
  EXPECT_EQ(object.transform().localScale.x, 1);
  Frames(30);
  EXPECT_NEAR(object.transform().localScale.x, 2, 1e-4f);
}

TEST_F(TweenTimingTest, TimeScaleZeroFreezesTweensAndDelayedCalls) {
  Track();
  int calls = 0;
  tweens.DelayedCall(0.5f, [&] { ++calls; });
  Frames(15);
  engine.clock().timeScale = 0;
  Frames(200);
  EXPECT_NEAR(seen, 0.25f, 1e-4f);
  EXPECT_EQ(calls, 0);
  engine.clock().timeScale = 1;
  Frames(10);
  // 15 frames before the freeze and 10 after it make 25; the 200 between add nothing. The delayed
  // call is due around frame 30, so it fires only in the last ten.
  EXPECT_NEAR(seen, 25.0f / 60, 1e-4f);
  EXPECT_EQ(calls, 0);
  Frames(10);
  EXPECT_EQ(calls, 1);
}

}  // namespace
