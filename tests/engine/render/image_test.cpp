/*
 * Draws small scenes and checks the pixels that come out: tint, blending, rotation, mirroring,
 * masks, the camera and the black bars. Each test sets up its images in a RenderFixture, calls
 * Draw, and then reads the result at a frame position, at an output pixel, or as the area covered
 * by ink. Changes to an image have to come before Draw. Frame positions count in units from the
 * centre with y up, output pixels from the top left with y down. Tests with fixed pixel numbers
 * rely on the fixture's default output of 540 × 960, 100 pixels to a unit.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kTint{0.2f, 0.6f, 1.0f, 1};
// The tint as bytes: 0.2, 0.6 and 1 times 255. A white picture takes on exactly this colour.
constexpr SDL_Color kTinted{51, 153, 255, 255};

TEST(ImageTest, TintedImageFillsItsLayoutRectangle) {
  RenderFixture fixture;
  fixture.AddImage("whitePixel", {1, 2}, {1, 0.5f}, kTint);
  fixture.Draw();
  // The rectangle spans x 0.5..1.5 and y 1.75..2.25; probes 3 px either side of each edge.
  constexpr float in = 0.03f;
  // The centre, then one point just inside each of the four edges; the next loop takes the
  // matching points just outside.
  for (Vec2 inside : {Vec2{1, 2}, Vec2{0.5f + in, 2}, Vec2{1.5f - in, 2}, Vec2{1, 1.75f + in}, Vec2{1, 2.25f - in}})
    EXPECT_TRUE(Near(fixture.At(inside), kTinted)) << inside.x << ", " << inside.y;
  for (Vec2 outside : {Vec2{0.5f - in, 2}, Vec2{1.5f + in, 2}, Vec2{1, 1.75f - in}, Vec2{1, 2.25f + in}})
    EXPECT_TRUE(Near(fixture.At(outside), kBackground)) << outside.x << ", " << outside.y;
}

struct LetterboxCase {
  int width, height;
  SDL_Point bar;  // a pixel of a bar, or {-1, -1} when the frame fills the output
  friend std::ostream& operator<<(std::ostream& out, const LetterboxCase& c) { return out << c.width << "x" << c.height; }
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FrameIsScaledToFitAndBarsStayBlack) {
  const LetterboxCase& size = GetParam();
  RenderFixture fixture(size.width, size.height);
  fixture.AddImage("whitePixel", {1, 2}, {1, 0.5f}, kTint);
  fixture.Draw();
  EXPECT_TRUE(Near(fixture.At({1, 2}), kTinted));
  // The frame is 5.4 × 9.6 units, so its corners are at 2.7 and 4.8; these points lie 0.01 inside.
  // At follows the frame's scale, so the same positions serve every output size.
  EXPECT_TRUE(Near(fixture.At({-2.69f, 4.79f}), kBackground));  // the frame's corners
  EXPECT_TRUE(Near(fixture.At({2.69f, -4.79f}), kBackground));
  if (size.bar.x >= 0) {
    EXPECT_TRUE(Near(fixture.target->Pixel(size.bar.x, size.bar.y), {0, 0, 0, 255}));
  }
}

// The first two outputs have the frame's own proportions and no bars. At 1080 × 960 the frame is
// 540 wide, which leaves 270 on each side, so column 100 is in a bar. At 540 × 1440 it is 960
// high, with 240 above and below. At 1920 × 1080 it is about 608 wide and ends near column 1264,
// well before 1800.
INSTANTIATE_TEST_SUITE_P(OutputSizes, LetterboxTest,
                         ::testing::Values(LetterboxCase{540, 960, {-1, -1}}, LetterboxCase{1080, 1920, {-1, -1}},
                                           LetterboxCase{1080, 960, {100, 480}}, LetterboxCase{540, 1440, {270, 100}},
                                           LetterboxCase{1920, 1080, {1800, 540}}));

TEST(ImageTest, AlphaBlendsBackToFront) {
  RenderFixture fixture;
  fixture.AddImage("whitePixel", {0, 0}, {1, 1}, {1, 0, 0, 0.5f});
  // Red spans -0.5 to 0.5 and green 0 to 1, so they overlap between 0 and 0.5. There green takes
  // half of the (128, 0, 128) already drawn and adds its own half: (64, 128, 64). In the other
  // order red would be the stronger.
  fixture.AddImage("whitePixel", {0.5f, 0}, {1, 1}, {0, 1, 0, 0.5f});
  fixture.Draw();
  EXPECT_TRUE(Near(fixture.At({-0.25f, 0}), {128, 0, 128, 255}));  // red over blue
  EXPECT_TRUE(Near(fixture.At({0.25f, 0}), {64, 128, 64, 255}));   // then green over both
  EXPECT_TRUE(Near(fixture.At({0.75f, 0}), {0, 128, 128, 255}));   // green over blue
}

struct RotationCase {
  float degrees;
  Vec2 inside, outside;
  friend std::ostream& operator<<(std::ostream& out, const RotationCase& c) { return out << c.degrees << "deg"; }
};

class RotationTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationTest, BarTurnsWithItsObject) {
  const RotationCase& turn = GetParam();
  RenderFixture fixture;
  Image& bar = fixture.AddImage("whitePixel", {0, 0}, {2, 0.4f}, kTint);
  bar.transform().localRotation = Quat::FromDegreesZ(turn.degrees);
  fixture.Draw();
  EXPECT_TRUE(Near(fixture.At(turn.inside), kTinted));
  EXPECT_TRUE(Near(fixture.At(turn.outside), kBackground));
}

// Positive angles turn counter-clockwise. The bar reaches 1 along its length and 0.2 across it, so
// at 45 degrees it covers (0.6, 0.6), 0.85 from the centre, and not (0.6, -0.6). Only the slanted
// cases show the direction; at 90 degrees both look the same.
INSTANTIATE_TEST_SUITE_P(Angles, RotationTest,
                         ::testing::Values(RotationCase{0, {0.8f, 0}, {0, 0.8f}}, RotationCase{90, {0, 0.8f}, {0.8f, 0}},
                                           RotationCase{45, {0.6f, 0.6f}, {0.6f, -0.6f}},
                                           RotationCase{-45, {0.6f, -0.6f}, {0.6f, 0.6f}}));

// Pixels of the square 1.6 units wide around the origin, and the same square's mirror.
struct Mirror {
  int differences = 0;  // pixel pairs that differ clearly
  int worst = 0;
};

Mirror CompareMirrored(RenderFixture& plain, RenderFixture& mirrored) {
  Mirror result;
  // The square is 160 pixels wide around the centre (270, 480), the size of a sprite of 1.6 units.
  for (int y = 400; y < 560; ++y)
    for (int x = 190; x < 350; ++x) {
      // The output is 540 pixels wide, so column x mirrors to 539 - x: 190 pairs with 349.
      const SDL_Color p = plain.target->Pixel(x, y), q = mirrored.target->Pixel(539 - x, y);
      const int difference = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      result.worst = std::max(result.worst, difference);
      // Small differences from smoothing at the edges are let through; only a sum above 30 over
      // the three channels counts.
      result.differences += difference > 30;
    }
  return result;
}

TEST(ImageTest, FlipXAndANegativeScaleBothMirrorTheSprite) {
  RenderFixture plain, flipped, scaled;
  plain.AddImage("backBtn", {0, 0}, {1.6f, 1.6f}, {});
  flipped.AddImage("backBtn", {0, 0}, {1.6f, 1.6f}, {}).flipX = true;
  scaled.AddImage("backBtn", {0, 0}, {1.6f, 1.6f}, {}).transform().localScale = {-1, 1, 1};
  for (RenderFixture* fixture : {&plain, &flipped, &scaled}) fixture->Draw();
  // Compares the plain picture with its own mirror image. If it were symmetric, the checks below
  // would pass even with no mirroring at all.
  ASSERT_GT(CompareMirrored(plain, plain).differences, 1000) << "the sprite must not be symmetric";
  EXPECT_LT(CompareMirrored(plain, flipped).differences, 50);
  EXPECT_LT(CompareMirrored(plain, scaled).differences, 50);
}

TEST(ImageTest, WithoutLayoutRectangleSpriteKeepsItsTextureSize) {
  RenderFixture fixture;
  // No layout rectangle is added, so the size has to come from the texture and the place from the
  // local position.
  GameObject& object = fixture.scene().CreateObject("free", &fixture.canvas);
  object.transform().SetLocalPosition({1, -1, 0});
  Image& image = object.AddComponent<Image>();
  image.sprite = "square";  // 64 px
  fixture.Draw();
  const Ink ink = fixture.FindInk();
  const int side = static_cast<int>(64 * Image::kUnitsPerPixel * kReferencePixelsPerUnit);
  EXPECT_NEAR(ink.width(), side, 1);
  EXPECT_NEAR(ink.height(), side, 1);
  // One unit is 100 pixels. The object is at (1, -1), so its centre is 100 right of the middle
  // and, with rows counted downwards, 100 below it.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 270 + 100, 1);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 480 + 100, 1);
}

TEST(ImageTest, WorldSpritesAreSeenThroughTheCamera) {
  RenderFixture fixture;
  fixture.camera.transform().SetLocalPosition({1, 0, 0});
  // The orthographic size is half the height seen, so a full frame height here shows twice as
  // much.
  fixture.camera.orthographicSize = kReferenceSize.y;  // twice the reference view: half size
  // Created outside the canvas, which makes it a world object that the camera moves and scales.
  GameObject& object = fixture.scene().CreateObject("car");
  object.transform().SetLocalPosition({3, 2, 0});
  object.AddComponent<Image>().sprite = "square";
  fixture.Draw();
  const Ink ink = fixture.FindInk();
  const int side = static_cast<int>(64 * Image::kUnitsPerPixel * kReferencePixelsPerUnit / 2);
  EXPECT_NEAR(ink.width(), side, 1);
  // (3, 2) is 2 right of and 2 above the camera, seen at half size: frame (1, 1).
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 270 + 100, 1);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 480 - 100, 1);
}

TEST(ImageTest, MaskCutsTheImageAtItsRectangle) {
  // The unmasked run proves that the image does reach the outer points; without it, an image drawn
  // too small would pass as masked.
  for (const bool masked : {false, true}) {
    RenderFixture fixture;
    GameObject& mask = fixture.AddRect("mask", {0, 0}, {1, 1});
    if (masked) mask.AddComponent<RectMask>();
    // The image reaches 1 to each side and its mask only 0.5, so 0.45 stays visible and 0.55 is
    // cut.
    fixture.AddImage("whitePixel", {0, 0}, {2, 0.5f}, kTint, &mask);
    fixture.Draw();
    EXPECT_TRUE(Near(fixture.At({0.45f, 0}), kTinted)) << masked;
    EXPECT_TRUE(Near(fixture.At({0.55f, 0}), masked ? kBackground : kTinted)) << masked;
    EXPECT_TRUE(Near(fixture.At({-0.55f, 0}), masked ? kBackground : kTinted)) << masked;
  }
}

// A sprite-less image is drawn as a fill where it can be; it must look like the white pixel stretched.
TEST(ImageTest, PlainColourImagesDrawLikeTheWhitePixelSprite) {
  struct Pose {
    float degrees, scaleX, alpha;
  };
  // Covers upright, mirrored and turned pictures, each turned one both opaque and half clear, as
  // these may be drawn in different ways.
  for (const Pose pose : {Pose{0, 1, 1}, Pose{0, -1, 0.5f}, Pose{30, 1, 1}, Pose{30, 1, 0.5f}}) {
    RenderFixture plain, sprite;
    for (auto [fixture, name] : {std::pair{&plain, ""}, std::pair{&sprite, "whitePixel"}}) {
      // Both fixtures get the same image but for the sprite. The uneven numbers put the upright
      // picture's edges at half pixels, such as 270 - 35.5 = 234.5, where a difference in rounding
      // would show.
      Image& image = fixture->AddImage(name, {0.33f, -0.21f}, {1.37f, 0.61f}, {kTint.r, kTint.g, kTint.b, pose.alpha});
      image.transform().localRotation = Quat::FromDegreesZ(pose.degrees);
      image.transform().localScale = {pose.scaleX, 1, 1};
      fixture->Draw();
    }
    int differing = 0;
    // The picture's centre is near pixel (303, 501) and its corners are about 75 pixels away, so
    // this area holds all of it at any angle.
    for (int y = 360; y < 600; ++y)
      for (int x = 150; x < 420; ++x) differing += !Near(plain.target->Pixel(x, y), sprite.target->Pixel(x, y), 2);
    EXPECT_EQ(differing, 0) << pose.degrees << " degrees, scale x " << pose.scaleX << ", alpha " << pose.alpha;
  }
}

TEST(ImageTest, UnknownSpriteIsAnErrorNamingIt) {
  RenderFixture fixture;
  // Adding the image does not fail; the name is looked up when drawing, so only Draw stands inside
  // the try.
  fixture.AddImage("noSuchSprite", {0, 0}, {1, 1}, {});
  try {
    fixture.Draw();
    FAIL() << "drew a sprite that does not exist";
  } catch (const MissingResource& error) {
    // The message has to contain the sprite's name. An exception of another type is not caught
    // here and fails the test as well.
    EXPECT_NE(std::string(error.what()).find("noSuchSprite"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::testing
