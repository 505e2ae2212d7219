// A vehicle scores once per send when it passes its lane's goal line.
#include <gtest/gtest.h>

#include "game/core/core.h"
#include "state/gv.h"
#include "progression/cars.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

struct GoalCase {
  const char* name;
  const char* forceGoalType;
  float goalX, goalY;  // the lane runs up the line x = 0 from y = -2
  bool levelComplete;
  bool runOver;
  bool scores;
};

void PrintTo(const GoalCase& c, std::ostream* out) { *out << c.name; }

class GoalLine : public TrafficGame, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalLine, ScoresOnceWhenPassed) {
  const GoalCase& c = GetParam();
  BoardSpec spec;
  spec.lanes = {{"up", {0, -2}, {0, 1}, {c.goalX, c.goalY}}};
  spec.finish = [&c](BoardBase& b) { b.carSpawners[0]->forceGoalType = c.forceGoalType; };
  Start(spec);
  StopTraffic();
  gv::levelIsComplete = c.levelComplete;
  core().gameIsOver = c.runOver;
  Car& car = Place(0, lane(0), 2);
  RunFor(3);  // 6 units up: well past a goal at y = 1
  EXPECT_EQ(car.hasGivenPoint, c.scores);
  EXPECT_EQ(gv::score, c.scores ? Cars::GetValue(car.randomChoice) : 0);
  EXPECT_EQ(manager().stats.crossings, c.scores ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, GoalLine,
    ::testing::Values(GoalCase{"TravelVectorUp", "none", 0, 1, false, false, true},
                      GoalCase{"NotReached", "none", 0, 5, false, false, false},
                      GoalCase{"AfterTheLevelIsComplete", "none", 0, 1, true, false, false},
                      GoalCase{"AfterTheRunIsOver", "none", 0, 1, false, true, false},
                      // A forced goal type ignores the travel vector: x stays 0 on this lane.
                      GoalCase{"ForcedLeftPassedAtOnce", "left", 0.5f, 0, false, false, true},
                      GoalCase{"ForcedLeftNeverPassed", "left", -0.5f, 0, false, false, false},
                      GoalCase{"ForcedDownOnAnUpLane", "down", 0, -3, false, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
