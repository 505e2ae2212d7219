// The dispatcher around the send chain: resets for a continue or a retry,
// stopping the traffic, and which board it sets up.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr double kFrame = 1.0 / 60;

struct ResetCase {
  const char* name;
  bool continueUsed;
  float rampBefore, rampAfter;
  double firstSendAfter;  // seconds from the reset
};

void PrintTo(const ResetCase& c, std::ostream* out) { *out << c.name; }

class Reset : public TrafficGame, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Reset, SetsTheRampAndTheScoreAndSendsAgain) {
  const ResetCase& c = GetParam();
  Start(ParallelBoard());
  RunUntilSent(3);
  gv::score = 12;
  manager().speedIncrementer = c.rampBefore;
  // A continue follows a crash; a retry's caller has started the run already.
  core().gameIsOver = c.continueUsed;
  const std::size_t before = sends.size();
  const double at = Now();
  manager().ResetBoard(c.continueUsed, false, false);
  EXPECT_NEAR(manager().speedIncrementer, c.rampAfter, 1e-6f);
  EXPECT_EQ(gv::score, c.continueUsed ? 12 : 0) << "a continue keeps the score";
  EXPECT_EQ(core().hasUsedContinue, c.continueUsed);
  for (std::size_t i = 0; i < before; ++i) EXPECT_FALSE(sends[i].car->gameObject().activeSelf()) << "cleared";
  EXPECT_FALSE(core().gameIsOver);
  RunUntilSent(before + 1, 3);
  EXPECT_NEAR(sends[before].time - at, c.firstSendAfter, kFrame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reset,
                         ::testing::Values(ResetCase{"ContinueLowRamp", true, 0.3f, 0, 1},
                                           ResetCase{"ContinueHighRamp", true, 1.7f, 1.2f, 1},
                                           // The retry sends at once, which moves the fresh ramp one step.
                                           ResetCase{"Retry", false, 1.7f, 0.1f, kFrame}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Reset, SlowCarsCancelsAPendingSendAndSlowsEveryVehicle) {
  Start(ParallelBoard());
  RunUntilSent(2);
  manager().SlowCars();
  for (Car* car : manager().cars) EXPECT_FLOAT_EQ(car->body->drag(), 20.75f);
  RunFor(8);
  EXPECT_EQ(sends.size(), 2u);
}

TEST_F(Reset, AReplayedBoardIsLoadedWhateverTheLevel) {
  Start(ParallelBoard());
  gv::levelSelectActive = 10;
  manager().SetupIntersectionDetails();
  EXPECT_EQ(board().boardID, 10);
}

}  // namespace
}  // namespace traffic_test
