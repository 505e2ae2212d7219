// The facade's delayed calls and its two text tweens.
#include <string>
#include <vector>

#include "ui/tween_facade_fixture.h"

namespace {

using engine::Color;

// Steps the engine frame by frame and checks what delayed calls and text tweens have done by then.
// The calls are tracked by the ids they return, and the tweens by the components and live tween
// count of the fixture.
class TweenCallsTest : public TweenFacadeFixture {};

TEST_F(TweenCallsTest, DelayedCallsRunOnceAfterTheirTimeWithTheirOwnIds) {
  std::vector<std::string> calls;
  const int late = t::delayed([&] { calls.push_back("late"); }, 0.5);
  const int early = t::delayedParams([&](const GenericObj& p) { calls.push_back(std::to_string(p.savedX)); }, 0.2,
                                     GenericObj{2.5});
  EXPECT_GT(late, 0);
  EXPECT_GT(early, 0);
  EXPECT_NE(late, early);
  // 0.2 s is 12 frames and 0.5 s is 30, so the checks after 10, 20 and 40 frames fall between the
  // due times.
  Frames(10);
  EXPECT_TRUE(calls.empty());
  Frames(10);
  EXPECT_EQ(calls, std::vector<std::string>{"2.500000"});
  Frames(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"2.500000", "late"}));
}

TEST_F(TweenCallsTest, KillDelayedCancelsAPendingCallAndIgnoresOneThatRan) {
  int cancelled = 0, ran = 0, pending = 0;
  t::killDelayed(t::delayed([&] { ++cancelled; }, 0.1));
  const int done = t::delayed([&] { ++ran; }, 0);
  Frames(1);
  t::delayed([&] { ++pending; }, 0.1);
  // The finished call's id must not match the newer one, or this kill would take the pending call
  // with it.
  t::killDelayed(done);
  Frames(10);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(pending, 1);
}

TEST_F(TweenCallsTest, TweenNumberShowsTheWholeNumberAtOrBelowTheValue) {
  t::TweenNumber(obj, 1, 5, -5);
  Frames(15);  // 2.5
  EXPECT_EQ(obj.text(), "2");
  // At frame 45 the value is 5 - 7.5 = -2.5; rounding towards zero would show -2.
  Frames(30);  // -2.5
  EXPECT_EQ(obj.text(), "-3");
  Frames(16);
  EXPECT_EQ(obj.text(), "-5");
}

TEST_F(TweenCallsTest, TweenTextColorFadesFromTheTextsColourToTheNewOne) {
  text.color = {1, 1, 1, 1};
  t::TweenTextColor(obj, 1, "000000", 0.5);
  Frames(30);
  EXPECT_NEAR(text.color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(text.color.a, 0.75f, 1e-4f);
  Frames(31);
  EXPECT_EQ(text.color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));
}

TEST_F(TweenCallsTest, TextTweensEndWithTheirObject) {
  t::TweenNumber(obj, 1, 0, 10);
  t::TweenTextColor(obj, 1, "000000", 1);
  engine.scene().Destroy(object);
  // The count drops inside Destroy itself, before another frame could write to the destroyed text.
  EXPECT_EQ(tweens.activeCount(), 0u);
  Frames(10);
}

}  // namespace
