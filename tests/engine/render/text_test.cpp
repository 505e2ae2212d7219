/*
 * Draws texts through RenderFixture and measures the ink they leave: glyphs per script, alignment,
 * size, line spacing and the reuse of rasterised text. The expected pixels follow from the default
 * 540 by 960 target, where a frame unit is 100 pixels and the frame's centre is at (270, 480).
 * Since AddText scales by 0.01, a font size of 40 there means an em of 40 pixels. Nearly all
 * checks read pixels after a Draw; those on missing glyphs, the log and the cache's counters ask
 * the objects directly.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// The game's font resources, as assets/fonts/fonts.json lists them.
constexpr const char* kBase = "Fonts & Materials/MYRIADPRO-BLACKSEMICN_NEW SDF";
constexpr const char* kChinese = "Fonts & Materials/NotoSansSC-Black SDF";
constexpr const char* kJapanese = "Fonts & Materials/NotoSansJP-Black SDF";
constexpr const char* kKorean = "Fonts & Materials/NotoSansKR-Black SDF";

struct Script {
  const char* name;
  const char* text;
  const char* font;              // the font the game picks for that language
  const char* first, * second;   // two different letters of the script
  friend std::ostream& operator<<(std::ostream& out, const Script& s) { return out << s.name; }
};

const Script kScripts[] = {
    {"Latin", "Zoomtown", kBase, "Z", "w"},
    {"Cyrillic", "Привет, мир", kBase, "П", "Ж"},
    {"Chinese", "你好世界", kChinese, "你", "界"},
    {"Japanese", "こんにちは世界", kJapanese, "こ", "ち"},
    {"Korean", "안녕하세요", kKorean, "안", "녕"},
};

// Each TEST_P below runs once per row of kScripts, so a new row brings three more tests.
class ScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(ScriptTest, EveryCharacterHasAGlyphInTheDefaultAndItsOwnFont) {
  RenderFixture fixture;
  for (const char* font : {"", kBase, GetParam().font})
    EXPECT_EQ(fixture.renderer->fonts().MissingGlyphs(GetParam().text, font), U"") << font;
}

TEST_P(ScriptTest, TextDrawsInkInsideItsBox) {
  RenderFixture fixture;
  fixture.AddText(GetParam().text, {0, 0}, {5, 1}, 48).font = GetParam().font;
  fixture.Draw();
  const Ink ink = fixture.FindInk();
  // Needed for the bounds below to mean anything: with no ink, left and top are 1 << 30 and right
  // and bottom are -1, which pass all four of them.
  EXPECT_GT(ink.count, 400);
  // The box spans pixels 20..520 across and 430..530 down.
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 520);
  EXPECT_GE(ink.top, 430);
  EXPECT_LE(ink.bottom, 530);
}

// Missing-glyph boxes all look alike; real letters do not.
TEST_P(ScriptTest, DifferentLettersDrawDifferently) {
  // Two fixtures, so that both letters are drawn at the same place and can be compared pixel by
  // pixel.
  RenderFixture first, second;
  // The font is left as AddText made it, so the letters come from the default and not from the
  // script's own font.
  first.AddText(GetParam().first, {0, 0}, {2, 1}, 64).alignment = TextAlign::Center;
  second.AddText(GetParam().second, {0, 0}, {2, 1}, 64).alignment = TextAlign::Center;
  first.Draw();
  second.Draw();
  int differing = 0;
  // These ranges are the {2, 1} box: 270 ± 100 across and 480 ± 50 down.
  for (int y = 430; y < 530; ++y)
    for (int x = 170; x < 370; ++x) {
      const SDL_Color p = first.target->Pixel(x, y), q = second.target->Pixel(x, y);
      // Red tells letter from ground, being 0 on the background and 255 on white text; blue is 255
      // on both. Differences up to 100 are passed over as faint edge pixels.
      differing += std::abs(p.r - q.r) > 100;
    }
  EXPECT_GT(differing, 100);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FontTest, MissingGlyphsNamesWhatNoFaceHas) {
  // The string mixes a letter, a space, a Chinese character and a newline with U+10000. Only the
  // last may come back, so spaces and line breaks must not be reported as missing.
  RenderFixture fixture;
  // Linear B is in none of the Noto faces the game ships with.
  EXPECT_EQ(fixture.renderer->fonts().MissingGlyphs("A\U00010000 你\n", kBase), U"\U00010000");
}

TEST(FontTest, UnknownFontDrawsWithTheDefaultAndSaysSoOnce) {
  // Created before the fixture, so messages logged while it is built and drawn are all caught.
  log::Capture capture;
  RenderFixture fixture;
  fixture.AddText("Zoomtown", {0, 0}, {5, 1}, 48).font = "NoSuchFont";
  fixture.Draw();
  // The second frame looks the same font up again; the count of 1 below shows that the message is
  // not repeated per frame.
  fixture.Draw();
  EXPECT_GT(fixture.FindInk().count, 400);
  EXPECT_EQ(capture.Count("unknown font \"NoSuchFont\""), 1);
}

struct AlignCase {
  TextAlign align;
  int column, row;  // 0, 1, 2: left/top, centre/middle, right/bottom
  friend std::ostream& operator<<(std::ostream& out, const AlignCase& c) {
    return out << "column" << c.column << "_row" << c.row;
  }
};

class AlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTest, InkSitsAtTheAlignedSideOfTheBox) {
  RenderFixture fixture;
  constexpr int kEm = 40;
  fixture.AddText("Mm", {0, 0}, {3, 1.6f}, kEm).alignment = GetParam().align;
  fixture.Draw();
  const Ink ink = fixture.FindInk();
  // The box spans pixels 120..420 across and 400..560 down.
  const double centreX = (ink.left + ink.right) / 2.0, centreY = (ink.top + ink.bottom) / 2.0;
  // The side columns allow kEm / 6, 6 pixels in whole numbers, for the blank margin beside a
  // letter. Centring cancels most of that margin, hence the tighter 2.
  switch (GetParam().column) {
    case 0: EXPECT_NEAR(ink.left, 120, kEm / 6); break;
    case 1: EXPECT_NEAR(centreX, 270, 2); break;
    case 2: EXPECT_NEAR(ink.right, 420, kEm / 6); break;
  }
  // Above and below the letters lie the face's ascent and descent, up to half an em.
  switch (GetParam().row) {
    case 0: EXPECT_GE(ink.top, 400); EXPECT_LT(ink.top, 400 + kEm / 2); break;
    // The line is centred with its ascent and descent, not by its ink, so the letters may sit up
    // to 10 pixels off the middle.
    case 1: EXPECT_NEAR(centreY, 480, kEm / 4); break;
    case 2: EXPECT_LE(ink.bottom, 560); EXPECT_GT(ink.bottom, 560 - kEm / 2); break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignTest,
    ::testing::Values(AlignCase{TextAlign::TopLeft, 0, 0}, AlignCase{TextAlign::Top, 1, 0},
                      AlignCase{TextAlign::TopRight, 2, 0}, AlignCase{TextAlign::Left, 0, 1},
                      AlignCase{TextAlign::Center, 1, 1}, AlignCase{TextAlign::Right, 2, 1},
                      AlignCase{TextAlign::BottomLeft, 0, 2}, AlignCase{TextAlign::Bottom, 1, 2},
                      AlignCase{TextAlign::BottomRight, 2, 2}));

int CapHeight(int outputHeight, int fontSize, float scale) {
  // Keeping the width at 9/16 of the height makes the frame fill the target, so pixels per unit
  // are outputHeight / 9.6: 100 for 960 and 200 for 1920.
  RenderFixture fixture(outputHeight * 9 / 16, outputHeight);
  Text& text = fixture.AddText("H", {0, 0}, {2, 2}, fontSize);
  // Replaces the 0.01 that AddText set. The box keeps its 200 by 200 object units and so changes
  // on screen with the scale.
  text.transform().localScale = {scale, scale, 1};
  text.alignment = TextAlign::Center;
  fixture.Draw();
  return fixture.FindInk().height();
}

// An em is fontSize object units: fontSize × scale frame units, times the
// viewport's pixels per unit. Noto Sans capitals are 0.714 em tall.
TEST(TextSizeTest, EmFollowsFontSizeScaleAndOutputSize) {
  // 100 × 0.01 is one frame unit, 100 pixels, and 0.714 of that is 71. The next line reaches the
  // same em with half the size and twice the scale.
  EXPECT_NEAR(CapHeight(960, 100, 0.01f), 71, 2);
  EXPECT_NEAR(CapHeight(960, 50, 0.02f), 71, 2);
  EXPECT_NEAR(CapHeight(1920, 100, 0.01f), 143, 3);
  EXPECT_NEAR(CapHeight(960, 100, 0.005f), 36, 2);
}

// Distance in pixels from the top of one line's ink to the next one's.
int LinePitch(float lineSpacing) {
  RenderFixture fixture;
  Text& text = fixture.AddText("H\nH", {0, 0}, {3, 4}, 40);
  text.lineSpacing = lineSpacing;
  fixture.Draw();
  std::vector<int> lineTops;
  bool inked = false;
  // An H has ink in each row from top to bottom, so every line of text is one unbroken run of
  // rows, and a run's first row is that line's top.
  for (int y = 0; y < 960; ++y) {
    const bool rowInked = fixture.FindInk(SDL_Rect{0, y, 540, 1}).count > 0;
    if (rowInked && !inked) lineTops.push_back(y);
    inked = rowInked;
  }
  // -1 stands for any number of runs other than two, such as lines that touch or a frame without
  // ink.
  return lineTops.size() == 2 ? lineTops[1] - lineTops[0] : -1;
}

// Lines are a line height apart (Noto Sans: 1.362 em), plus the spacing in hundredths of the em.
TEST(TextLayoutTest, LinesAreSpacedByTheLineHeightPlusTheSpacing) {
  const int single = LinePitch(0);
  // 1.362 × 40 is about 54 pixels. Spacing of 50 then adds 20 pixels and -20 takes away 8.
  EXPECT_NEAR(single, 1.362 * 40, 2);
  EXPECT_NEAR(LinePitch(50), single + 0.5 * 40, 2);
  EXPECT_NEAR(LinePitch(-20), single - 0.2 * 40, 2);
  // -1000 would take 400 pixels from a pitch of 54. The lines must end up in one run of rows, not
  // with the second drawn apart above the first.
  EXPECT_EQ(LinePitch(-1000), -1) << "lines stacked on one another show as one";
}

TEST(TextLayoutTest, LinesAreFlushWithinTheBlockByColumn) {
  for (const TextAlign align : {TextAlign::Left, TextAlign::Right}) {
    RenderFixture fixture;
    fixture.AddText("MMMMMM\nM", {0, 0}, {4, 2}, 40).alignment = align;
    fixture.Draw();
    // The block is centred vertically, so its two lines meet at y = 0. The upper half covers rows
    // 380 to 479 and the lower 480 to 579, sharing none.
    const Ink wide = fixture.FindInk({-2, 0}, {2, 1}), narrow = fixture.FindInk({-2, -1}, {2, 0});
    if (align == TextAlign::Left) EXPECT_NEAR(narrow.left, wide.left, 2);
    else EXPECT_NEAR(narrow.right, wide.right, 2);
  }
}

TEST(TextCacheTest, TextIsRasterisedAgainOnlyWhenItChanges) {
  RenderFixture fixture;
  Text& text = fixture.AddText("$100", {0, 0}, {3, 1}, 40);
  // A reference to the renderer's own cache, so its counters move with each Draw. rasterizations()
  // is a running total, while size() is what is held now.
  const TextCache& cache = fixture.renderer->texts();
  fixture.Draw();
  fixture.Draw();
  EXPECT_EQ(cache.rasterizations(), 1);

  text.color = {1, 0, 0, 1};  // colour is applied when drawing
  fixture.Draw();
  EXPECT_EQ(cache.rasterizations(), 1);
  const Ink red = fixture.FindInk();
  // Near converts to true or false, so each matching pixel adds 1. The loops use <= because Ink's
  // bounds are inclusive.
  int redPixels = 0;
  for (int y = red.top; y <= red.bottom; ++y)
    for (int x = red.left; x <= red.right; ++x) redPixels += Near(fixture.target->Pixel(x, y), {255, 0, 0, 255}, 8);
  EXPECT_GT(redPixels, 100);

  text.text = "$200";
  fixture.Draw();
  EXPECT_EQ(cache.rasterizations(), 2);
  EXPECT_EQ(cache.size(), 1u) << "the old text is dropped once it is not drawn";

  // Also keeps "$200" on screen for the last step, where the first text is hidden.
  fixture.AddText("$200", {0, 2}, {3, 1}, 40);  // the same text twice shares one texture
  fixture.Draw();
  EXPECT_EQ(cache.rasterizations(), 2);

  // Hidden before its text changes, so a third rasterisation could only come from drawing "$300"
  // while inactive.
  text.gameObject().SetActive(false);
  text.text = "$300";
  fixture.Draw();
  EXPECT_EQ(cache.rasterizations(), 2) << "hidden texts are not rasterised";
}

}  // namespace
}  // namespace engine::testing
