// The meter's texts stay readable whatever board lies under them: a dark plate
// sits behind them and holds every pixel they draw, and each text keeps 4.5:1
// against what is drawn under its glyphs, the contrast the web's
// accessibility guidelines ask of body text (WCAG 2, 1.4.3). The frames are
// drawn off-screen and compared with the same frame drawn without a text or
// the plate, or with a text drawn in black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/run_fixture.h"
#include "game/scene/star_meter_screen.h"
#include "progression/meter_manager.h"
#include "state/gv.h"
#include "traffic/board_base.h"
#include "traffic/board_file/board_loader.h"
#include "ui/display/txt.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kHudRows = 260;  // the meter lives in the top of the frame
constexpr double kTextContrast = 4.5;

// A board of each ground, played at a level far enough on that the goal and the score have five digits.
struct Ground {
  const char* name;
  int board;
};
const Ground kGrounds[] = {{"grass_board_1", 1},
                           {"rain_board_40", 40},
                           {"desert_board_22", 22},
                           {"snow_board_16", 16},
                           {"water_board_26", 26}};
constexpr int kFiveDigitGoals = 198;

// The first level from kFiveDigitGoals on that plays the board.
int LevelOf(int board) {
  const std::vector<int> order = LoadPlayOrder(engine::Resources(engine::Resources::DefaultRoot()));
  const auto at = std::find(order.begin(), order.end(), board);
  if (at == order.end()) return -1;
  const int n = static_cast<int>(order.size());
  int level = static_cast<int>(at - order.begin());
  while (level < kFiveDigitGoals) level += n;
  return level;
}
void PrintTo(const Ground& ground, std::ostream* out) { *out << ground.name; }

double Linear(double channel) {
  const double c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Pixel {
  int x, y;
};

class Frame {
 public:
  Frame(engine::Renderer& renderer, engine::OffscreenTarget& target, const engine::Scene& scene) {
    renderer.Draw(scene);
    for (int y = 0; y < kHudRows; ++y)
      for (int x = 0; x < kWidth; ++x) pixels_.push_back(target.Pixel(x, y));
  }
  SDL_Color At(Pixel p) const { return pixels_[static_cast<std::size_t>(p.y * kWidth + p.x)]; }
  // Where this frame and the other differ.
  std::vector<Pixel> Changed(const Frame& other) const {
    std::vector<Pixel> changed;
    for (int y = 0; y < kHudRows; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const SDL_Color a = At({x, y}), b = other.At({x, y});
        if (a.r != b.r || a.g != b.g || a.b != b.b) changed.push_back({x, y});
      }
    return changed;
  }

 private:
  std::vector<SDL_Color> pixels_;
};

class HudLegibility : public testing_support::RunFixture, public ::testing::WithParamInterface<Ground> {};

// The widest texts the meter shows so far on: five digits of score and of cash, at rest after their pop.
MeterManager& ShowWidestTexts(Core& core) {
  MeterManager& meter = *core.meterManager;
  gv::score = gv::GetPointsRequired() - 1;
  gv::cashCollectedThisLevel = 99999;
  meter.UpdateMeter();
  return meter;
}

// The frame with the text drawn in black, its alpha and outline kept: where it differs from the frame as
// it is, the text's own glyphs lie.
Frame Recoloured(engine::Text& text, engine::Renderer& renderer, engine::OffscreenTarget& target) {
  const engine::Color colour = text.color;
  text.color = {0, 0, 0, colour.a};
  Frame frame(renderer, target, text.gameObject().scene());
  text.color = colour;
  return frame;
}

// What a glyph pixel of colour `fill` was blended onto, worked out from the pixel drawn in that colour
// and in black; none where the glyph covers it too fully to tell.
std::optional<SDL_Color> Beneath(SDL_Color drawn, SDL_Color black, engine::Color fill) {
  // The glyph's coverage shows best in the fill's strongest channel.
  const std::pair<float, int> channels[] = {
      {fill.r, drawn.r - black.r}, {fill.g, drawn.g - black.g}, {fill.b, drawn.b - black.b}};
  const auto [strength, lift] = *std::max_element(std::begin(channels), std::end(channels));
  const double coverage = lift / (strength * 255.0);
  if (coverage > 0.9) return std::nullopt;
  const auto under = [coverage](Uint8 value) {
    return static_cast<Uint8>(std::lround(std::min(255.0, value / (1 - coverage))));
  };
  return SDL_Color{under(black.r), under(black.g), under(black.b), 255};
}

// The frame with `hidden` switched off for the drawing.
Frame Without(std::initializer_list<engine::GameObject*> hidden, engine::Renderer& renderer,
              engine::OffscreenTarget& target) {
  for (engine::GameObject* object : hidden) object->SetActive(false);
  Frame frame(renderer, target, (*hidden.begin())->scene());
  for (engine::GameObject* object : hidden) object->SetActive(true);
  return frame;
}

TEST_P(HudLegibility, ThePlateHoldsEveryMeterTextAtReadableContrast) {
  const int level = LevelOf(GetParam().board);
  ASSERT_GE(level, 0) << "the board is not in the play order";
  Core& core = Launch(testing_support::ReturningPlayer(level, 2));
  ASSERT_EQ(core.activeBoard->boardID, GetParam().board);
  Seconds(1);  // the board's traffic under way
  MeterManager& meter = ShowWidestTexts(core);
  Seconds(0.5);
  engine::OffscreenTarget target(kWidth, kHeight);
  engine::Renderer renderer(target.renderer(), engine_->resources());
  const engine::Scene& scene = engine_->scene();
  const Frame all(renderer, target, scene);
  // The pictures go to ZOOMTOWN_SCREENSHOTS when it is set.
  if (const char* folder = std::getenv("ZOOMTOWN_SCREENSHOTS"))
    engine::SavePng(target.renderer(), (std::string(folder) + "/hud_" + GetParam().name + ".png").c_str());

  engine::GameObject* plate = meter.starMeter->Find(star_meter_screen::kPlate);
  ASSERT_NE(plate, nullptr);
  const std::vector<Pixel> under = all.Changed(Without({plate}, renderer, target));
  ASSERT_FALSE(under.empty());
  int left = kWidth, top = kHudRows, right = -1, bottom = -1;
  for (const Pixel p : under) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }

  // The score and the cash must read on the plate alone; the level numbers sit on their coloured circles
  // and read by their outline, so they are measured where their glyphs' edges meet it.
  const struct {
    Txt* text;
    bool onPlate;
  } shown[] = {
      {meter.meterScore, true}, {meter.cashScoreTxt, true}, {meter.startTxt, false}, {meter.endTxt, false}};
  for (const auto& [text, onPlate] : shown) {
    engine::GameObject& object = text->gameObject();
    const std::string name = object.name();
    ASSERT_GT(text->txt->outlineWidth, 0) << name;
    const Frame black = Recoloured(*text->txt, renderer, target);
    const Frame bare = Without({&object}, renderer, target);
    const std::vector<Pixel> ink = all.Changed(black);
    ASSERT_FALSE(ink.empty()) << name;
    const engine::Color colour = text->txt->color;
    ASSERT_EQ(colour.a, 1) << name << " still fading";
    const double luminance = Luminance(colour.r * 255, colour.g * 255, colour.b * 255);
    double worst = 21;
    int offPlate = 0, measured = 0;
    for (const Pixel p : ink) {
      offPlate += p.x < left || p.x > right || p.y < top || p.y > bottom;
      const std::optional<SDL_Color> back = onPlate ? bare.At(p) : Beneath(all.At(p), black.At(p), colour);
      if (!back) continue;
      ++measured;
      worst = std::min(worst, Contrast(luminance, Luminance(back->r, back->g, back->b)));
    }
    EXPECT_EQ(offPlate, 0) << name << " draws outside the plate's (" << left << ", " << top << ")-(" << right
                           << ", " << bottom << ")";
    EXPECT_GT(measured, 0) << name;
    EXPECT_GE(worst, kTextContrast) << name << " \"" << text->txt->text << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Grounds, HudLegibility, ::testing::ValuesIn(kGrounds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
