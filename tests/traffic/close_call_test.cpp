// The first level's scripted close calls: the partner of a forced pair
// follows after a delay set by the two lanes' names.
#include <gtest/gtest.h>

#include <map>

#include "traffic/board_base.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

// One frame at 60 a second, about 0.0167 s. A partner can only go out on a frame, so this is also
// the slack the measured delay is allowed.
constexpr double kFrame = 1.0 / 60;

struct DelayRow {
  const char* first;
  const char* partner;
  float delay;
};

class CloseCallTable : public TrafficGame {};

TEST_F(CloseCallTable, GivesEachDirectionPairsDelayAndZeroForAnyOtherPair) {
  Start(ParallelBoard());
  // The last five rows pin the fallback to 0. Names must match whole and in case: "left" then "up"
  // gives 1.4, while "left2" then "up" gives 0, and so does "Up" then "left". Opposite directions
  // and empty names are no pair either.
  const DelayRow rows[] = {
      {"up", "left", 1.4f},    {"up", "right", 0.6f},  {"down", "left", 0.9f}, {"down", "right", 2.2f},
      {"left", "up", 1.4f},    {"left", "down", 2.0f}, {"right", "up", 1.6f},  {"right", "down", 0.4f},
      {"left2", "up", 0},      {"up", "down", 0},      {"left", "right", 0},  {"Up", "left", 0},
      {"", "", 0},
  };
  for (const DelayRow& row : rows)
    EXPECT_FLOAT_EQ(manager().GetLvl1CloseSpd(row.first, row.partner), row.delay)
        << row.first << " then " << row.partner;
}

engine::Vec2 Travel(const std::string& name) {
  // A suffixed lane drives the same way as its base word. A name with no entry makes at() throw,
  // so a new PairCase lane needs its heading added here first.
  static const std::map<std::string, engine::Vec2> words{
      {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}, {"left2", {-1, 0}}};
  return words.at(name);
}

struct PairCase {
  const char* name;
  const char* first;
  const char* partner;
  int activeLevel;
  std::int64_t levelOneClose;
  double delay;
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class FirstLevelPair : public TrafficGame, public ::testing::WithParamInterface<PairCase> {};

TEST_P(FirstLevelPair, SendsThePartnerAfterTheTablesDelay) {
  const PairCase& c = GetParam();
  BoardSpec spec;
  spec.forceCollision = true;
  // Far apart, so neither vehicle reaches the other before the partner is sent.
  spec.lanes = {{c.first, {-2.5f, -6}, Travel(c.first), {0, 0}}, {c.partner, {2.5f, 6}, Travel(c.partner), {0, 0}}};
  spec.finish = [](BoardBase& b) {
    // The partner lane's pointer has to be taken before the pop below removes it from the list;
    // afterwards it is reachable only as a collision choice of the first lane. The modifier list
    // is shortened too, so that both lists stay the same length.
    b.carSpawners[0]->collisionChoices = {b.carSpawners[1]};
    b.carSpawners.pop_back();  // the pair always starts on the first lane
    b.velocityModifiers.pop_back();
  };
  StartOptions options;
  options.activeLevel = c.activeLevel;
  options.levelOneClose = c.levelOneClose;
  Start(spec, options);
  RunUntilSent(2, 5);
  EXPECT_EQ(sends[1].lane->direction, c.partner);
  // With a delay of 0 both bounds meet at one frame: the partner goes out on the next frame, not
  // together with the first. With 0.4 the gap may lie between 0.4 and about 0.417 s. The 1e-6
  // absorbs rounding in the clock.
  EXPECT_GE(sends[1].time - sends[0].time, std::max(c.delay, kFrame) - 1e-6);
  EXPECT_LE(sends[1].time - sends[0].time, c.delay + kFrame + 1e-6);
}

// The last two cases reuse pairs whose table delays are 0.4 and 2.2, so their 0 can only come from
// the level or the switch, not from a missing table entry.
INSTANTIATE_TEST_SUITE_P(Pairs, FirstLevelPair,
                         ::testing::Values(PairCase{"RightThenDown", "right", "down", 0, 1, 0.4},
                                           PairCase{"DownThenRight", "down", "right", 0, 1, 2.2},
                                           PairCase{"SuffixedLaneAtOnce", "left2", "up", 0, 1, 0},
                                           PairCase{"SecondLevelAtOnce", "right", "down", 1, 1, 0},
                                           PairCase{"SwitchOffAtOnce", "down", "right", 0, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
