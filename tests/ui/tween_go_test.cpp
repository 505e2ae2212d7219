// t::go: one tween per set field, options on every tween, the completion and
// update actions on the last one only. One second is 60 frames.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "ui/tween_facade_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;

// Starts tweens from option records on the fixture's object, steps whole frames and compares the
// transform and the two graphics with values worked out by hand. The live tween count shows how
// many tweens a record produced and whether they have ended. Loops that try several settings on
// one object reset the properties they touch, and let old tweens finish or kill them, before the
// next round.
class TweenGoTest : public TweenFacadeFixture {};

TEST_F(TweenGoTest, ARecordWithNothingSetStartsNothing) {
  transform().SetPosition({1, 2, 3});
  // A zero duration is tried as well, since it must not turn an empty record into an immediate
  // write.
  for (const double duration : {0.0, 0.5}) {
    const engine::Tween tween = t::go(obj, duration, to{});
    EXPECT_FALSE(tween.started());
    EXPECT_EQ(tweens.activeCount(), 0u);
  }
  Frames(40);
  EXPECT_EQ(transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(text.color, (Color{1, 1, 1, 1}));
}

TEST_F(TweenGoTest, EachSetFieldAnimatesItsOwnProperty) {
  struct Case {
    const char* name;
    std::function<void(to&)> set;
    // Checks the animated property and, for colours, also that the other graphic kept its own.
    std::function<void()> check;  // after the tween has ended
  };
  const Case cases[] = {
      {"y moves world y", [](to& o) { o.y = 2; },
       [this] { EXPECT_EQ(transform().position(), (Vec3{0, 2, 0})); }},
      {"x moves world x", [](to& o) { o.x = -1.5; },
       [this] { EXPECT_EQ(transform().position(), (Vec3{-1.5f, 0, 0})); }},
      {"scale goes to (s, s, 0)", [](to& o) { o.scale = 0.5; },
       [this] { EXPECT_EQ(transform().localScale, (Vec3{0.5f, 0.5f, 0})); }},
      {"alpha fades the image", [](to& o) { o.alpha = 0.25; },
       [this] {
         EXPECT_EQ(image.color, (Color{1, 1, 1, 0.25f}));
         EXPECT_EQ(text.color.a, 1);
       }},
      {"alphaText fades the text", [](to& o) { o.alphaText = 0; },
       [this] {
         EXPECT_EQ(text.color, (Color{1, 1, 1, 0}));
         EXPECT_EQ(image.color.a, 1);
       }},
      {"rotation turns by degrees", [](to& o) { o.rotation = -45; },
       [this] { EXPECT_NEAR(transform().localRotation.DegreesZ(), -45, 1e-4f); }},
      {"color tints the image, opaque", [](to& o) { o.color = "FF8000"; },
       [this] {
         EXPECT_EQ(image.color, (Color{1, 128.0f / 255, 0, 1}));
         EXPECT_EQ(text.color, (Color{1, 1, 1, 1}));
       }},
      {"color with isText tints the text", [](to& o) {
         o.color = "000000";
         o.isText = true;
       },
       [this] {
         EXPECT_EQ(text.color, (Color{0, 0, 0, 1}));
         EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));
       }},
  };
  // All cases share one object, so its properties go back to their defaults before each one;
  // otherwise the scale case would leave 0.5 behind for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transform().SetPosition({0, 0, 0});
    transform().localScale = {1, 1, 1};
    transform().localRotation = {};
    image.color = text.color = {1, 1, 1, 1};
    to options;
    c.set(options);
    EXPECT_TRUE(t::go(obj, 1, options).started());
    EXPECT_EQ(tweens.activeCount(), 1u);
    // A one-second tween takes 60 frames; the extra one makes sure it has ended and left the
    // active list.
    Frames(61);
    EXPECT_EQ(tweens.activeCount(), 0u);
    c.check();
  }
}

TEST_F(TweenGoTest, MarkersAreComparedExactly) {
  to atMarker;
  atMarker.x = -999;
  EXPECT_FALSE(t::go(obj, 1, atMarker).started());
  to nearMarker;
  // Half a unit off the -999 marker, and a tenth of the -1e16 rotation marker, both count as real
  // targets. That gives two tweens, and even with zero duration they stay active until a step
  // runs.
  nearMarker.x = -999.5;
  nearMarker.rotation = -1e15;
  EXPECT_TRUE(t::go(obj, 0, nearMarker).started());
  EXPECT_EQ(tweens.activeCount(), 2u);
}

TEST_F(TweenGoTest, XAndYMoveTogetherAndTheCompletionRunsOnceWhenXEnds) {
  int completed = 0;
  Vec3 whenCompleted;
  to options;
  options.x = 2;
  options.y = 3;
  // The position is captured inside the action to show that x already has its end value when the
  // completion runs.
  options.complete = [&] {
    ++completed;
    whenCompleted = transform().position();
  };
  t::go(obj, 1, options);
  Frames(30);
  EXPECT_NEAR(transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(transform().position().y, 1.5f, 1e-4f);
  EXPECT_EQ(completed, 0);
  Frames(31);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(whenCompleted.x, 2);
  EXPECT_EQ(transform().position(), (Vec3{2, 3, 0}));
}

TEST_F(TweenGoTest, TheReturnedTweenIsTheLastOneStarted) {
  to options;
  options.x = 2;
  options.color = "000000";
  const engine::Tween last = t::go(obj, 1, options);
  // The x tween starts before the colour tween, so the returned handle belongs to the colour.
  // Killing it before any step leaves the image white while x still reaches 2.
  tweens.Kill(last);
  Frames(61);
  EXPECT_EQ(transform().position().x, 2);
  EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));
}

TEST_F(TweenGoTest, TheUpdateActionRunsOnceAStepWhateverTheNumberOfTweens) {
  std::vector<float> steps;
  to options;
  options.scale = 2;
  options.alpha = 0;
  options.update = [&](float value) { steps.push_back(value); };
  t::go(obj, 1, options);
  Frames(30);
  // Scale and alpha make two tweens; if both carried the action there would be 60 entries after 30
  // frames.
  ASSERT_EQ(steps.size(), 30u);
  EXPECT_NEAR(steps.back(), 0.5f, 1e-4f);
}

TEST_F(TweenGoTest, CurveAndDelayReachEveryTween) {
  // A quarter of the way, code 2 gives 1 - 0.75 * 0.75 = 0.4375, a fast start, and code 3 gives
  // 0.25 * 0.25 = 0.0625, a slow one.
  for (const auto& [code, quarterWay] : {std::pair{2, 0.4375}, std::pair{3, 0.0625}}) {
    SCOPED_TRACE(code);
    transform().SetPosition({0, 0, 0});
    to options;
    options.x = 1;
    options.y = 1;
    options.ease = code;
    options.delay = 0.5;
    t::go(obj, 1, options);
    // The half-second delay lasts 30 frames, so nothing has moved at frame 20, and frame 45 is 15
    // frames into the movement.
    Frames(20);
    EXPECT_EQ(transform().position(), (Vec3{0, 0, 0}));
    Frames(25);  // a quarter second into the tweens
    EXPECT_NEAR(transform().position().x, quarterWay, 1e-4f);
    EXPECT_NEAR(transform().position().y, quarterWay, 1e-4f);
    // Lets both tweens run out, so they cannot write over the position that the next round resets.
    Frames(60);
  }
}

TEST_F(TweenGoTest, AZeroDelayIsSetAndStartsAtOnce) {
  to options;
  options.scale = 7;
  // Zero differs from the unset marker -999, so it counts as a given delay of no length.
  options.delay = 0;
  t::go(obj, 1, options);
  Frames(1);
  // From 1 to 7 in 60 frames is 0.1 a frame, so a first step at once gives 1.1.
  EXPECT_NEAR(transform().localScale.x, 1.1f, 1e-5f);
}

TEST_F(TweenGoTest, RepeatForEverRestartsWithoutYoyoAndSwingsWithIt) {
  for (const bool yoyo : {false, true}) {
    SCOPED_TRACE(yoyo ? "yoyo" : "restart");
    transform().localScale = {1, 1, 1};
    to options;
    options.scale = 2;
    options.repeat = -1;
    options.yoyo = yoyo;
    t::go(obj, 1, options);
    Frames(75);
    // 75 frames are one loop and a quarter: a restart is at 1.25 on its second run, while a yoyo
    // has come back from 2 to 1.75.
    EXPECT_NEAR(transform().localScale.x, yoyo ? 1.75f : 1.25f, 1e-4f);
    Frames(60);
    // At 135 frames both are a quarter into their third loop, which runs forwards either way, so
    // the values agree.
    EXPECT_NEAR(transform().localScale.x, 1.25f, 1e-4f);
    Frames(600);
    EXPECT_EQ(tweens.activeCount(), 1u);
    // An endless tween would go on writing the scale into the next round unless it is killed here.
    t::kill(obj, false);
  }
}

TEST_F(TweenGoTest, YoyoWithoutARepeatCountSwingsForEver) {
  to options;
  options.scale = 0.55;
  options.yoyo = true;
  t::go(obj, 0.3, options);
  Frames(18 * 40 + 9);  // forty swings and half a swing out
  EXPECT_EQ(tweens.activeCount(), 1u);
  // Forty swings of 18 frames are an even number, so the scale is back at 1; nine more frames take
  // it halfway to 0.55, which is 0.775.
  EXPECT_NEAR(transform().localScale.x, 0.775f, 1e-3f);
}

TEST_F(TweenGoTest, APulseOfFourLoopsEndsBackAtItsStartScale) {
  to options;
  options.scale = 1.1;
  options.repeat = 4;
  options.yoyo = true;
  t::go(obj, 0.2, options);
  // A loop is 12 frames, so frame 15 is a quarter into the second one: 1.1 - 0.025 = 1.075.
  Frames(15);  // a quarter second: on the way back
  EXPECT_NEAR(transform().localScale.x, 1.075f, 1e-4f);
  Frames(40);
  EXPECT_EQ(tweens.activeCount(), 0u);
  // Four loops end at frame 48. With an even count the last one runs backwards, so the scale rests
  // at its start and not at 1.1.
  EXPECT_EQ(transform().localScale.x, 1);
}

TEST_F(TweenGoTest, KillRunsTheLastTweensCompletionOnlyWhenAsked) {
  for (const bool fire : {false, true}) {
    SCOPED_TRACE(fire ? "firing" : "quiet");
    transform().SetPosition({0, 0, 0});
    int completed = 0;
    to options;
    options.x = 1;
    options.y = 1;
    options.scale = 3;
    options.complete = [&] { ++completed; };
    t::go(obj, 1, options);
    Frames(30);
    t::kill(obj, fire);
    // Three tweens are killed, but the completion belongs to the last alone, so firing counts one
    // and not three.
    EXPECT_EQ(completed, fire ? 1 : 0);
    const Vec3 stopped = transform().position();
    Frames(60);
    // Another second of frames shows that no killed tween moves the object or completes late.
    EXPECT_EQ(transform().position(), stopped);
    EXPECT_EQ(completed, fire ? 1 : 0);
  }
}

TEST_F(TweenGoTest, KillTakesTheSceneObjectToo) {
  to options;
  options.x = 1;
  t::go(obj, 1, options);
  // The tween was started through the Txt component, yet killing by its scene object finds it.
  t::kill(object, false);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenGoTest, SettingAlphaTakesEffectOnTheNextStep) {
  obj.alpha(0.3);
  // The setter does not write the colour itself; the old alpha is still readable until a frame has
  // run.
  EXPECT_EQ(image.color.a, 1);
  Frames(1);
  EXPECT_EQ(image.color.a, 0.3f);
}

TEST_F(TweenGoTest, TheColourReachesDescendants) {
  engine::GameObject& child = engine.scene().CreateObject("child", &object);
  auto& childImage = child.AddComponent<engine::Image>();
  auto& childText = child.AddComponent<engine::Text>();
  to options;
  options.color = "00FF00";
  t::go(obj, 0.5, options);
  Frames(31);
  EXPECT_EQ(childImage.color, (Color{0, 1, 0, 1}));
  // Without isText the tint goes to images, so the child's text keeps its white.
  EXPECT_EQ(childText.color, (Color{1, 1, 1, 1}));
}

}  // namespace
