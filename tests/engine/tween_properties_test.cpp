// What each kind of tween writes, and nothing else. One second is 60 frames,
// so 30 frames of a linear tween land half way.
#include <vector>

#include "engine/tween/easing.h"
#include "engine/tween_fixture.h"

namespace {

using engine::Color;
using engine::Quat;
using engine::Vec3;

// Runs each kind of tween on the fixture's object and reads back the property it writes, usually
// once half way and once after the end. The half-way reading shows where the tween started and how
// it blends; the end reading shows that it lands on its target. Neighbouring values, such as other
// coordinates, colour channels or child graphics, are checked to have stayed as they were. Nothing
// moves until Frames steps the engine, so starting values must be set before the first step.
class TweenPropertiesTest : public TweenFixture {};

// For colours caught in mid-blend, where summed frame times leave small rounding errors. Finished
// tweens are compared with == instead, since they must hit the target exactly.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(TweenPropertiesTest, MovesAreInWorldSpaceAndTouchOneCoordinate) {
  // A scaled, offset parent makes world and local coordinates differ.
  engine::GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 5, 1});
  parent.transform().localScale = {2, 2, 1};
  object.SetParent(&parent, false);
  object.transform().SetLocalPosition({1, 1, 3});  // world (12, 7, 4)

  // World x runs from 12 to 16, so half way is 14. The end is written back as local x: (16 - 10) /
  // 2 = 3.
  tweens.MoveX(object, 16, 1);
  Frames(30);
  EXPECT_NEAR(object.transform().position().x, 14, 1e-4f);
  EXPECT_NEAR(object.transform().position().y, 7, 1e-4f);
  EXPECT_NEAR(object.transform().position().z, 4, 1e-4f);
  Frames(40);
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 3);

  // Starts after the x move has ended, so world x must stay at 16. Local y ends at (3 - 5) / 2 =
  // -1.
  tweens.MoveY(object, 3, 1);
  Frames(70);
  const Vec3 world = object.transform().position();
  EXPECT_FLOAT_EQ(world.x, 16);
  EXPECT_FLOAT_EQ(world.y, 3);
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, -1);
}

TEST_F(TweenPropertiesTest, ScaleIsUniformWithZeroDepth) {
  object.transform().localScale = {1, 1, 1};
  tweens.Scale(object, 3, 1);
  Frames(30);
  EXPECT_NEAR(object.transform().localScale.x, 2, 1e-4f);
  EXPECT_NEAR(object.transform().localScale.y, 2, 1e-4f);
  // Depth is already 0 half way; a blend from 1 down to 0 would read 0.5 here.
  EXPECT_EQ(object.transform().localScale.z, 0);
  // One frame more than the remaining 30, because sixty float steps of 1/60 may add up to slightly
  // less than a second.
  Frames(31);
  EXPECT_EQ(object.transform().localScale, (Vec3{3, 3, 0}));
}

TEST_F(TweenPropertiesTest, FadesChangeOnlyTheAlphaOfTheObjectsOwnGraphic) {
  auto& image = object.AddComponent<engine::Image>();
  auto& text = object.AddComponent<engine::Text>();
  image.color = {0.2f, 0.4f, 0.6f, 1};
  text.color = {0.1f, 0.3f, 0.5f, 0};
  auto& childImage = scene.CreateObject("child", &object).AddComponent<engine::Image>();

  tweens.FadeImage(object, 0, 1);
  tweens.FadeText(object, 1, 1);
  Frames(30);
  ExpectColor(image.color, {0.2f, 0.4f, 0.6f, 0.5f});
  ExpectColor(text.color, {0.1f, 0.3f, 0.5f, 0.5f});
  EXPECT_EQ(childImage.color, Color{});
  Frames(31);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(text.color.a, 1);
}

TEST_F(TweenPropertiesTest, AFadeWithoutAGraphicStillKeepsTime) {
  int completed = 0;
  // The object has no Image, yet the completion action must still fire at 0.5 s, between frame 25
  // and frame 35.
  const engine::Tween fade = tweens.FadeImage(object, 0, 0.5f);
  tweens.SetOnComplete(fade, [&] { ++completed; });
  Frames(25);
  EXPECT_EQ(completed, 0);
  Frames(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenPropertiesTest, RotationTurnsByDegreesFromWhereItWas) {
  object.transform().localRotation = Quat::FromDegreesZ(30);
  tweens.RotateBy(object, 90, 1);
  Frames(30);
  // 30 + 90 / 2 = 75 half way, and 120 at the end: the angle is added to the starting rotation,
  // not taken as a target.
  EXPECT_NEAR(object.transform().localRotation.DegreesZ(), 75, 1e-3f);
  Frames(31);
  EXPECT_NEAR(object.transform().localRotation.DegreesZ(), 120, 1e-3f);
}

TEST_F(TweenPropertiesTest, TintsReachDescendantsOfTheirKindFromTheFirstColour) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = {1, 0, 0, 1};
  engine::GameObject& child = scene.CreateObject("child", &object);
  auto& childImage = child.AddComponent<engine::Image>();
  childImage.color = {0, 1, 0, 0.5f};
  child.SetActive(false);  // hidden now, tinted when shown
  auto& grandchildText = scene.CreateObject("label", &child).AddComponent<engine::Text>();
  grandchildText.color = {0, 0, 0, 1};

  tweens.TintImages(object, {0, 0, 1, 1}, 1);
  Frames(30);
  ExpectColor(image.color, {0.5f, 0, 0.5f, 1});
  // The child blends from the parent's red, not from its own green at half alpha, which would have
  // given (0, 0.5, 0.5, 0.75).
  ExpectColor(childImage.color, {0.5f, 0, 0.5f, 1});
  EXPECT_EQ(grandchildText.color, (Color{0, 0, 0, 1}));
  Frames(31);
  EXPECT_EQ(image.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(childImage.color, (Color{0, 0, 1, 1}));

  // The object itself has no Text, so the starting colour is the black of the label two levels
  // down, below an inactive child.
  tweens.TintTexts(object, {1, 1, 1, 1}, 1);
  Frames(30);
  ExpectColor(grandchildText.color, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(image.color, (Color{0, 0, 1, 1}));
}

TEST_F(TweenPropertiesTest, ValueTweensReportEveryStepAndEndExactlyOnTheTarget) {
  std::vector<float> seen;
  // 0.11 s ends in the seventh frame.
  tweens.Value(&object, 0.1f, 0.3f, 0.11f, [&](float value) { seen.push_back(value); });
  Frames(10);
  // Six frames make 0.1 s and seven about 0.117 s, so the seventh call is the last and the other
  // three frames report nothing.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_NEAR(seen[0], 0.1f + 0.2f * (1.0f / 60) / 0.11f, 1e-6f);
  EXPECT_NEAR(seen[5], 0.1f + 0.2f * (6.0f / 60) / 0.11f, 1e-5f);
  EXPECT_EQ(seen[6], 0.3f);
}

TEST_F(TweenPropertiesTest, ColourValueTweensReportTheBlend) {
  Color seen;
  // The owner is null: a value tween can run without being tied to an object.
  tweens.ColorValue(nullptr, {0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, 1, [&](Color colour) { seen = colour; });
  Frames(30);
  ExpectColor(seen, {0.5f, 0.25f, 0.125f, 0.5f});
  Frames(31);
  EXPECT_EQ(seen, (Color{1, 0.5f, 0.25f, 1}));
}

TEST_F(TweenPropertiesTest, CurveAndUpdateActionSeeTheEasedFraction) {
  float fraction = -1;
  float value = -1;
  const engine::Tween tween = tweens.Value(&object, 0, 8, 1, [&](float v) { value = v; });
  tweens.SetEase(tween, engine::Ease::InQuad);
  tweens.SetOnUpdate(tween, [&](float f) { fraction = f; });
  Frames(30);
  // Half of the time under InQuad is 0.5 * 0.5 = 0.25. The update action gets this eased fraction,
  // and the value is 8 * 0.25 = 2.
  EXPECT_NEAR(fraction, 0.25f, 1e-5f);
  EXPECT_NEAR(value, 2, 1e-4f);
}

TEST_F(TweenPropertiesTest, OfTwoTweensOnOnePropertyTheLaterStartedIsSeen) {
  object.transform().localScale = {1, 1, 1};
  tweens.Scale(object, 5, 1);
  // Alone, the first tween would reach 3 by frame 30. Both write the scale in every frame, and the
  // later one writes last.
  tweens.Scale(object, 3, 2);
  Frames(30);
  // The later one starts where the first one's first step left the scale,
  // 1 + 4/60, and is a quarter of the way from there to 3.
  EXPECT_NEAR(object.transform().localScale.x, 1.55f, 1e-4f);
}

}  // namespace
