// A text's outline: the glyphs widened all round by the raster, drawn beneath
// the text, lined up with it and fading with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/render/text_raster.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

int Alpha(const SDL_Surface& block, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(block.pixels) + y * block.pitch;
  return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Box Covered(const SDL_Surface& block) {
  Box box;
  for (int y = 0; y < block.h; ++y)
    for (int x = 0; x < block.w; ++x)
      if (Alpha(block, x, y) >= 128)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
  return box;
}

class OutlineRasterTest : public ::testing::TestWithParam<int> {};

TEST_P(OutlineRasterTest, TheOutlineCoversTheGlyphsAndReachesItsWidthBeyondThem) {
  const int width = GetParam();
  RenderFixture fixture;
  TextStyle plainStyle;
  plainStyle.pixelSize = 48;
  plainStyle.column = 1;
  TextStyle outlinedStyle = plainStyle;
  outlinedStyle.outline = width;
  const auto plain = RasterizeText(fixture.renderer->fonts(), "Zoom 42\nHi", plainStyle);
  const auto outlined = RasterizeText(fixture.renderer->fonts(), "Zoom 42\nHi", outlinedStyle);
  ASSERT_TRUE(plain && outlined);
  ASSERT_EQ(outlined->w, plain->w + 2 * width);
  ASSERT_EQ(outlined->h, plain->h + 2 * width);
  int uncovered = 0;
  for (int y = 0; y < plain->h; ++y)
    for (int x = 0; x < plain->w; ++x)
      uncovered += Alpha(*plain, x, y) >= 128 && Alpha(*outlined, x + width, y + width) < 250;
  EXPECT_EQ(uncovered, 0) << "the outline lies under every glyph pixel";
  const Box glyphs = Covered(*plain), edge = Covered(*outlined);
  EXPECT_NEAR(edge.left, glyphs.left, 1);
  EXPECT_NEAR(edge.top, glyphs.top, 1);
  EXPECT_NEAR(edge.right, glyphs.right + 2 * width, 1);
  EXPECT_NEAR(edge.bottom, glyphs.bottom + 2 * width, 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, OutlineRasterTest, ::testing::Values(1, 2, 4));

// White on the blue ground with a black outline 3 px wide: a pixel 2 px off the glyph's edge is the
// outline's colour faded with the text, one 6 px off is ground, and the glyph lies over the outline.
TEST(OutlineDrawTest, TheOutlineRingsTheGlyphsAndFadesWithTheText) {
  for (const float alpha : {1.0f, 0.5f}) {
    SCOPED_TRACE(alpha);
    RenderFixture fixture;
    Text& text = fixture.AddText("I", {0, 0}, {2, 2}, 120);
    text.alignment = TextAlign::Center;
    text.color.a = alpha;
    fixture.Draw();
    const Ink plain = fixture.FindInk();
    const int row = (plain.top + plain.bottom) / 2;
    const int x = fixture.FindInk(SDL_Rect{0, row, 540, 1}).left;

    text.outlineWidth = 3;
    fixture.Draw();
    const auto channel = [](float value) { return static_cast<Uint8>(255 * value + 0.5f); };
    EXPECT_TRUE(Near(fixture.target->Pixel(x - 2, row), {0, 0, channel(1 - alpha), 255}, 4));
    EXPECT_TRUE(Near(fixture.target->Pixel(x - 6, row), kBackground));
    // Inside the glyph the text lies over the outline, which lies over the ground.
    const Uint8 white = channel(alpha);
    EXPECT_TRUE(Near(fixture.target->Pixel((plain.left + plain.right) / 2, row),
                     {white, white, channel(alpha + (1 - alpha) * (1 - alpha)), 255}, 4));
  }
}

}  // namespace
}  // namespace engine::testing
