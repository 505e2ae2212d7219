// The danger arrows a passing train blinks: which one, and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "traffic/board_base.h"
#include "traffic/hazard_parts.h"
#include "traffic/traffic_game.h"
#include "traffic/train_spawn.h"

namespace traffic_test {
namespace {

struct TrainSpec {
  const char* direction;
  float x;  // start, on y = 0.5
  bool danger2 = false;
  bool neverFlash = false;
};

struct ArrowCase {
  const char* name;
  std::vector<TrainSpec> trains;
  bool skipFirstDanger;
  // Seconds of game time at which each arrow should change, ±1 frame.
  std::vector<double> arrow1, arrow2;
  bool stillSkipping;  // skipFirstDanger at the end
  double seconds = 3;   // watched for; a second pass needs 25
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

// Ten toggles 0.15 s apart from `first`.
std::vector<double> Blinks(double first) {
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) times.push_back(first + i * 0.15);
  return times;
}

class ArrowFlashes : public TrafficGame, public ::testing::WithParamInterface<ArrowCase> {
 protected:
  // Times (since the trains were started) at which the arrow changed.
  static void Watch(const engine::GameObject& arrow, bool& last, std::vector<double>& changes, double now) {
    if (arrow.activeSelf() == last) return;
    last = arrow.activeSelf();
    changes.push_back(now);
  }
};

// Trains go 1/30 of a unit a frame. A "right" train put at x = -12.01 is past
// its warning point (-11) on frame 31; the first toggle comes the frame
// after (0.533 s). It passes 30.81 on frame 1285, restarts at -14.85 and is
// past -11 again 116 frames later: the next first toggle is at frame 1402
// (23.367 s). A "left" train put at 13.01 is past 11 on frame 61 (1.033 s).
TEST_P(ArrowFlashes, BlinkTheTrainsArrowTenTimesAfterTheFirstRequest) {
  const ArrowCase& c = GetParam();
  std::vector<TrainSpawn*> trains;
  BoardSpec spec = ParallelBoard();
  spec.finish = [&](BoardBase& b) {
    AddArrows(b);
    b.skipFirstDanger = c.skipFirstDanger;
    for (const TrainSpec& t : c.trains) {
      TrainSpawn& train = AddTrain(b, {-40, 0.5f}, "circle", 0.8f);  // still until the case starts it
      train.danger2 = t.danger2;
      train.neverFlash = t.neverFlash;
      trains.push_back(&train);
    }
  };
  Start(spec);
  StopTraffic();
  Step(2);
  for (std::size_t i = 0; i < trains.size(); ++i) {
    const float sign = std::string(c.trains[i].direction) == "left" ? -1.0f : 1.0f;
    trains[i]->direction = c.trains[i].direction;
    trains[i]->transform().SetLocalPosition({c.trains[i].x, 0.5f, 0});
    trains[i]->body->SetVelocity({sign * 2.0f, 0});
  }
  const double start = Now();
  bool on1 = false, on2 = false;
  std::vector<double> changes1, changes2;
  while (Now() - start < c.seconds) {
    Step();
    Watch(*board().DangerArrow, on1, changes1, Now() - start);
    Watch(*board().DangerArrow2, on2, changes2, Now() - start);
  }
  auto expectTimes = [](const std::vector<double>& seen, const std::vector<double>& wanted, const char* arrow) {
    ASSERT_EQ(seen.size(), wanted.size()) << arrow;
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], wanted[i], 1.5 / 60) << arrow << " change " << i;
  };
  expectTimes(changes1, c.arrow1, "DangerArrow");
  expectTimes(changes2, c.arrow2, "DangerArrow2");
  EXPECT_FALSE(board().DangerArrow->activeSelf());
  EXPECT_FALSE(board().DangerArrow2->activeSelf());
  EXPECT_EQ(board().skipFirstDanger, c.stillSkipping);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowFlashes,
    ::testing::Values(
        ArrowCase{"RightTrainsFirstPassIsSwallowed", {{"right", -12.01f}}, true, Blinks(23.367), {}, false, 25},
        ArrowCase{"WithoutSkippingTheFirstPassBlinks", {{"right", -12.01f}}, false, Blinks(0.533), {}, false},
        ArrowCase{"LeftTrainBlinksTheFirstArrow", {{"left", 12.01f}}, false, Blinks(0.533), {}, false},
        ArrowCase{"LeftTrainWithDanger2BlinksTheSecond", {{"left", 12.01f, true}}, false, {}, Blinks(0.533), false},
        ArrowCase{"Danger2MeansNothingToARightTrain", {{"right", -12.01f, true}}, false, Blinks(0.533), {}, false},
        ArrowCase{"NeverFlashAsksNothing", {{"right", -12.01f, false, true}}, true, {}, {}, true, 25},
        // The first request of either kind on a board is swallowed.
        ArrowCase{"OneSwallowedRequestForTheWholeBoard", {{"right", -12.01f}, {"left", 13.01f, true}}, true, {},
                  Blinks(1.033), false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
