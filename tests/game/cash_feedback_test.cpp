// The floating cash texts cycling through their pool, and which cash line a
// lane's crossing lights on boards that number their lines differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "support/started_game.h"
#include "traffic/board_base.h"

namespace {

// Drives the running game's Core through SpawnText and FlashLine and reads the results from the
// scene. SpawnText takes the pool entry at textSpamLoc and moves that index on, wrapping after
// ten, so tests work out entries relative to where the index stood. The text tests step the engine
// to let the drop, the fade and the sound run. The line test fits the active board with fresh
// lines and reads them without a step.
class CashFeedback : public testing_support::StartedGame {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step({});
  }
  // Dereferences the component unchecked, so it is only for objects known to carry a Text, as the
  // pool entries do.
  static engine::Text& TextOf(engine::GameObject* entry) { return *entry->GetComponent<engine::Text>(); }
};

TEST_F(CashFeedback, EleventhTextReusesTheFirstEntryAndLandsOnTheVehicle) {
  Core& core = *gv::core;
  ASSERT_EQ(core.textSpamEntries.size(), 10u);
  const int startAt = core.textSpamLoc;
  engine::GameObject& vehicle = engine_->scene().CreateObject("vehicle");
  vehicle.transform().SetPosition({1, 2, 0});
  for (int amt = 1; amt <= 11; ++amt) core.SpawnText(vehicle, amt, "up", 0);

  EXPECT_EQ(core.textSpamLoc, (startAt + 11) % 10);
  // Entry k counted from the start index. The eleventh text wraps to k = 0, since (startAt + 10) %
  // 10 is startAt, while k = 1 still shows the second.
  const auto entry = [&](int k) { return core.textSpamEntries[static_cast<std::size_t>((startAt + k) % 10)]; };
  EXPECT_EQ(TextOf(entry(0)).text, "$11");
  EXPECT_EQ(TextOf(entry(1)).text, "$2");
  EXPECT_EQ(TextOf(entry(9)).text, "$10");
  const engine::Vec3 placed = entry(0)->transform().position();
  // The text appears up to 0.1 off in each direction around a point 0.5 above the vehicle; the
  // extra 0.0001 allows for float rounding.
  EXPECT_NEAR(placed.x, 1, 0.1001);
  EXPECT_NEAR(placed.y, 2.5, 0.1001);

  Frames(3);
  EXPECT_FLOAT_EQ(TextOf(entry(0)).color.a, 1) << "visible at once with no delay";
  Frames(90);  // past the drop and the fade
  EXPECT_NEAR(entry(0)->transform().position().y, 2, 1e-3) << "dropped back onto the vehicle";
  EXPECT_FLOAT_EQ(TextOf(entry(0)).color.a, 0);
  EXPECT_TRUE(entry(0)->activeSelf()) << "stays active until reused";
}

TEST_F(CashFeedback, EachAmountSoundsItsCashAtAPitchWithinAFifthOfOne) {
  Core& core = *gv::core;
  engine::GameObject& vehicle = engine_->scene().CreateObject("vehicle");
  // Both start outside the allowed range on the far side, so the first pitch heard replaces them.
  float lowest = 2, highest = 0;
  for (int amt = 1; amt <= 200; ++amt) {
    // Fetched before the call, because SpawnText moves textSpamLoc on to the next entry.
    engine::GameObject* entry = core.textSpamEntries[static_cast<std::size_t>(core.textSpamLoc)];
    core.SpawnText(vehicle, amt, "up", 0);
    Frames(1);
    const auto& sound = *entry->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(sound.isPlaying()) << amt;
    EXPECT_EQ(sound.clip(), "sfx_cash");
    lowest = std::min(lowest, sound.pitch());
    highest = std::max(highest, sound.pitch());
  }
  EXPECT_GE(lowest, 0.8f);
  EXPECT_LE(highest, 1.2f);
  // Spread over the range, not one pitch for all.
  EXPECT_LT(lowest, 0.84f);
  // With pitches spread evenly over 0.8..1.2, a tenth lie above 1.16 and a tenth below 0.84, so
  // 200 draws practically always reach both.
  EXPECT_GT(highest, 1.16f);
}

struct LineCase {
  std::string direction;
  int boardID;
  std::size_t line;
};

TEST_F(CashFeedback, CrossingLightsTheLanesCashLine) {
  const std::vector<LineCase> cases = {
      {"up", 10, 0},       {"up", 38, 1},   {"up", 5, 2},     {"down", 3, 1},   {"down", 24, 2},
      {"down", 26, 4},     {"down", 5, 3},  {"left", 5, 0},   {"right", 5, 1},  {"right2", 5, 3},
      {"right25-1", 7, 3}, {"left2", 5, 5}, {"right25-0", 7, 2},
  };
  Core& core = *gv::core;
  ASSERT_NE(core.activeBoard, nullptr);
  BoardBase& board = *core.activeBoard;
  for (const LineCase& c : cases) {
    // Only the number changes; the board object stays the same, so the lines are told apart by
    // boardID alone.
    board.boardID = c.boardID;
    std::vector<engine::Image*> images;
    for (std::size_t i = 0; i < board.cashLines.size(); ++i) {
      engine::GameObject& line = engine_->scene().CreateObject(std::string("cashLine").append(std::to_string(i)));
      engine::Image& image = line.AddComponent<engine::Image>();
      image.color.a = 0;
      // Replaces the lines of the case before, so one lit earlier cannot be mistaken for this
      // crossing's.
      board.cashLines[i] = &line;
      images.push_back(&image);
    }
    // The alphas are read straight after this call, so the line must be fully lit at once and not
    // fade in over later frames.
    core.FlashLine(c.direction);
    for (std::size_t i = 0; i < images.size(); ++i)
      EXPECT_FLOAT_EQ(images[i]->color.a, i == c.line ? 1.0f : 0.0f)
          << c.direction << " on board " << c.boardID << ", line " << i;
  }
}

}  // namespace
