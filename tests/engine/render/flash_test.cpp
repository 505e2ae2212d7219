// A flashed image: its picture blended toward white, in the picture's own shape.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/sdl_handles.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kTint{0.2f, 0.6f, 1.0f, 1};

struct BlendCase {
  float flash, alpha;
  SDL_Color expected;  // over the blue background
  friend std::ostream& operator<<(std::ostream& out, const BlendCase& c) {
    return out << "flash " << c.flash << ", alpha " << c.alpha;
  }
};

class FlashBlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(FlashBlendTest, BlendsTheTintedPictureTowardWhite) {
  const BlendCase& c = GetParam();
  RenderFixture fixture;
  Image& image = fixture.AddImage("whitePixel", {0, 0}, {1, 1}, {kTint.r, kTint.g, kTint.b, c.alpha});
  image.flash = c.flash;
  fixture.Draw();
  EXPECT_TRUE(Near(fixture.At({0, 0}), c.expected));
  EXPECT_TRUE(Near(fixture.At({0.6f, 0}), kBackground)) << "nothing beside the picture";
}

INSTANTIATE_TEST_SUITE_P(Amounts, FlashBlendTest,
                         ::testing::Values(BlendCase{0, 1, {51, 153, 255, 255}},
                                           BlendCase{0.5f, 1, {153, 204, 255, 255}},
                                           BlendCase{1, 1, {255, 255, 255, 255}},
                                           BlendCase{1, 0.5f, {128, 128, 255, 255}},
                                           BlendCase{2, 1, {255, 255, 255, 255}}));

// Pixels of the sprite's square that are background in one drawing and not in the other.
struct ShapeDifference {
  int spilled = 0;  // flashed, outside the plain picture
  int lost = 0;     // plain picture, gone in the flash
};

ShapeDifference CompareShapes(RenderFixture& plain, RenderFixture& flashed, Vec2 min, Vec2 max) {
  const Viewport& viewport = plain.renderer->viewport();
  const Vec2 low = viewport.ToPixels({min.x, max.y}), high = viewport.ToPixels({max.x, min.y});
  ShapeDifference result;
  for (int y = static_cast<int>(low.y) - 2; y < static_cast<int>(high.y) + 2; ++y)
    for (int x = static_cast<int>(low.x) - 2; x < static_cast<int>(high.x) + 2; ++x) {
      const bool inPlain = !Near(plain.target->Pixel(x, y), kBackground, 0);
      const bool inFlashed = !Near(flashed.target->Pixel(x, y), kBackground, 0);
      result.spilled += inFlashed && !inPlain;
      result.lost += inPlain && !inFlashed;
    }
  return result;
}

TEST(FlashShapeTest, TheWhiteKeepsToThePicturesAlpha) {
  RenderFixture plain, flashed;
  plain.AddImage("backBtn", {0, 0}, {1.6f, 1.6f}, {});  // a round button: clear corners
  flashed.AddImage("backBtn", {0, 0}, {1.6f, 1.6f}, {}).flash = 1;
  plain.Draw();
  flashed.Draw();
  const ShapeDifference difference = CompareShapes(plain, flashed, {-0.8f, -0.8f}, {0.8f, 0.8f});
  EXPECT_EQ(difference.spilled, 0);
  EXPECT_EQ(difference.lost, 0);
  EXPECT_TRUE(Near(plain.At({0.4f, -0.4f}), {239, 83, 80, 255}, 12)) << "the button's red";
  EXPECT_TRUE(Near(flashed.At({0.4f, -0.4f}), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(flashed.At({-0.75f, 0.75f}), kBackground)) << "a clear corner";
}

// The window draws each frame into a texture; a flash's first silhouette is
// made mid-frame on another target and must leave the frame's clip as it was.
TEST(FlashShapeTest, AFirstFlashInAFrameTextureKeepsTheBarsBlack) {
  RenderFixture fixture(1080, 960);                                     // bars left and right
  fixture.AddImage("whitePixel", {-2.5f, 0}, {2, 1}, kTint).flash = 1;  // over the frame's left edge
  fixture.AddImage("whitePixel", {2.5f, 0}, {2, 1}, kTint);             // drawn after it, over the right edge
  SDL_Renderer* sdl = fixture.target->renderer();
  SdlPtr<SDL_Texture> frame(
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1080, 960));
  ASSERT_NE(frame, nullptr) << SDL_GetError();
  SDL_SetRenderTarget(sdl, frame.get());
  fixture.Draw();
  SDL_SetRenderTarget(sdl, nullptr);
  SDL_RenderCopy(sdl, frame.get(), nullptr, nullptr);
  const Vec2 left = fixture.renderer->viewport().ToPixels({-2.7f, 0});
  const Vec2 right = fixture.renderer->viewport().ToPixels({2.7f, 0});
  const int y = static_cast<int>(left.y);
  EXPECT_TRUE(Near(fixture.target->Pixel(static_cast<int>(left.x) - 5, y), {0, 0, 0, 255})) << "left bar";
  EXPECT_TRUE(Near(fixture.target->Pixel(static_cast<int>(left.x) + 5, y), {255, 255, 255, 255}))
      << "the flash";
  EXPECT_TRUE(Near(fixture.target->Pixel(static_cast<int>(right.x) - 5, y), {51, 153, 255, 255}));
  EXPECT_TRUE(Near(fixture.target->Pixel(static_cast<int>(right.x) + 5, y), {0, 0, 0, 255})) << "right bar";
}

}  // namespace
}  // namespace engine::testing
