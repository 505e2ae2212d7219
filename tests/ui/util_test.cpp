// Util's colours, random numbers and haptics.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "persistence/pd.h"
#include "ui/util/util.h"

namespace {

// Checks colour parsing against a table, random draws against an engine with a fixed seed, and
// haptics through the lines they leave in the log. Rand is called without an engine argument, so
// its tests keep one alive in their fixture. The haptics tests change the shared save data and put
// it back afterwards.
struct ColorCase {
  std::string hex;
  double alpha;
  float r, g, b, a;
};

TEST(UtilTest, GetColorParsesHexAndAlwaysUsesTheGivenAlpha) {
  const ColorCase cases[] = {
      {"28B9FF", 1, 0x28 / 255.0f, 0xB9 / 255.0f, 1, 1},
      {"FFFFFF", 0.5, 1, 1, 1, 0.5f},
      {"000000", 1, 0, 0, 0, 1},
      {"ff8000", 0.25, 1, 128 / 255.0f, 0, 0.25f},
      {"2B3A55", 0.85, 0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 0.85f},
      {"F80", 1, 1, 0x88 / 255.0f, 0, 1},            // short HTML form
      {"FF000080", 0.75, 1, 0, 0, 0.75f},           // the string's own alpha is replaced
      {"FFFFFF", 0.3, 1, 1, 1, 0.300000011920929f},  // alpha stored in 32 bits
      // Unparsable: black with the given alpha.
      {"", 1, 0, 0, 0, 1},
      {"GGGGGG", 0.5, 0, 0, 0, 0.5f},
      {"#FFFFFF", 1, 0, 0, 0, 1},
      {"12345", 1, 0, 0, 0, 1},
      {"FFFFF ", 0.2f, 0, 0, 0, 0.2f},
      {"red", 1, 0, 0, 0, 1},
      {"FFFFFFFFF", 1, 0, 0, 0, 1},
  };
  for (const ColorCase& c : cases) {
    // The quotes make the empty string and the trailing space visible in a failure message.
    SCOPED_TRACE("\"" + c.hex + "\"");
    const engine::Color color = Util::GetColor(c.hex, c.alpha);
    EXPECT_FLOAT_EQ(color.r, c.r);
    EXPECT_FLOAT_EQ(color.g, c.g);
    EXPECT_FLOAT_EQ(color.b, c.b);
    // Alpha is compared exactly, unlike the channels, because it must be the given number rounded
    // to 32 bits and nothing else.
    EXPECT_EQ(color.a, c.a);
  }
}

class UtilEngineTest : public ::testing::Test {
 protected:
  engine::Engine engine{engine::Engine::Options{.seed = 2024}};
};

TEST_F(UtilEngineTest, RandGivesWholeNumbersBelowItsArgument) {
  std::set<int> ones, fours;
  // With 1000 draws, missing one of four equally likely values is practically impossible, so the
  // sets can be compared whole.
  for (int i = 0; i < 1000; ++i) {
    ones.insert(Util::Rand(1));
    fours.insert(Util::Rand(4));
  }
  EXPECT_EQ(ones, std::set<int>{0});
  EXPECT_EQ(fours, (std::set<int>{0, 1, 2, 3}));
  // A zero argument leaves no number below it; the result is 0.
  EXPECT_EQ(Util::Rand(0), 0);
}

TEST_F(UtilEngineTest, RandDrawsFromTheEngineSeed) {
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Util::Rand(1000));
  // A second engine with the same seed starts the sequence again, although the fixture's engine is
  // still alive and has already given 50 draws.
  engine::Engine again{engine::Engine::Options{.seed = 2024}};
  std::vector<int> second;
  for (int i = 0; i < 50; ++i) second.push_back(Util::Rand(1000));
  EXPECT_EQ(first, second);
}

class VibrateTest : public ::testing::Test {
 protected:
  // Save data outlives the test, so the setting is restored even when an expectation fails.
  ~VibrateTest() override { pd::saveData().haptics = saved; }
  // Copied while the fixture is being built, before a test body can change the setting.
  const bool saved = pd::saveData().haptics;
  engine::log::Capture capture;
};

TEST_F(VibrateTest, PlaysNothingWhileHapticsAreOff) {
  pd::saveData().haptics = false;
  for (int type = 0; type <= 6; ++type) Util::Vibrate(type);
  EXPECT_EQ(capture.Count("haptic"), 0);
}

TEST_F(VibrateTest, PlaysThePatternOfEachCodeWhileHapticsAreOn) {
  pd::saveData().haptics = true;
  // The position in this list is the code passed to Vibrate, so the order matters.
  const char* names[] = {"selection",    "success",       "warning",     "failure",
                         "light impact", "medium impact", "heavy impact"};
  for (int type = 0; type <= 6; ++type) {
    // Clearing first makes the count of one belong to this code alone.
    capture.Clear();
    Util::Vibrate(type);
    EXPECT_EQ(capture.Count("haptic"), 1) << type;
    EXPECT_TRUE(capture.Contains(std::string("haptic: ") + names[type])) << type;
  }
  capture.Clear();
  // Codes just outside 0 to 6 play nothing, even with haptics on.
  Util::Vibrate(7);
  Util::Vibrate(-1);
  EXPECT_EQ(capture.Count("haptic"), 0);
}

}  // namespace
