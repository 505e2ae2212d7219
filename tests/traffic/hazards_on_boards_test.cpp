// The static hazards of the committed boards in play: a vehicle of a turning
// lane that is not turned drives into the hole, obstacle or trigger past its
// turn; one turned at its road scores clear of it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/crash_static.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr float kSpeed = 1.5f;

// What the car and the hazard look like after the crash. The first two shrink and darken the car,
// to nothing or to a small remainder; the last two leave its size alone and differ in whether the
// hazard flashes.
enum class Outcome { SinksThroughSolid, SinksOnTrigger, FlashesTheObstacle, CrashesOnTrigger };

struct BoardHazardCase {
  const char* name;
  int board;
  const char* lane;
  const char* hazard;  // the object's name on the board
  Outcome outcome;
};

void PrintTo(const BoardHazardCase& c, std::ostream* out) { *out << c.name; }

class HazardOnBoard : public TrafficGame, public ::testing::WithParamInterface<BoardHazardCase> {
 protected:
  // Boots the game, then swaps the board on screen for a committed one.
  void OnBoard(int id) {
    // The game has to be booted on some board before there is a manager to ask for another. The
    // override is set before SetupIntersectionDetails runs, and the new board then gets two frames
    // to start.
    Start(ParallelBoard());
    StopTraffic();
    manager().boardOverride = id;
    manager().SetupIntersectionDetails();
    Step(2);
  }
  // Takes the first lane with this direction. A missing one throws, as there would be nothing to
  // refer to.
  CarSpawn& Lane(const std::string& direction) {
    for (CarSpawn* spawn : board().carSpawners)
      if (spawn->direction == direction) return *spawn;
    throw std::runtime_error("no lane " + direction);
  }
};

TEST_P(HazardOnBoard, AVehicleNotTurnedMeetsTheHazardPastItsTurn) {
  const BoardHazardCase& c = GetParam();
  OnBoard(c.board);
  engine::GameObject* hazard = board().gameObject().Find(std::string("hazards/") + c.hazard);
  ASSERT_NE(hazard, nullptr);
  ASSERT_NE(hazard->GetComponent<CrashStatic>(), nullptr);
  Car& car = Place(0, Lane(c.lane), kSpeed);
  // Taken before the crash, because the outcomes in which nothing sinks compare the final scale
  // with it.
  const engine::Vec3 before = car.transform().localScale;
  ASSERT_TRUE(RunUntil([&] { return car.crashed; }, 8)) << "drove past the " << c.hazard;
  EXPECT_TRUE(core().gameIsOver);
  EXPECT_FALSE(car.hasGivenPoint);
  const engine::Image& flash = *hazard->Find("Flash")->GetComponent<engine::Image>();
  // Compares two bools, so it also fails when a hole or trigger flashes. It is read right at the
  // crash, before the run below.
  EXPECT_EQ(flash.color.a > 0, c.outcome == Outcome::FlashesTheObstacle) << "only a solid obstacle flashes";
  // The expected scales and colours are those at the end of the sinking, so it is given time to
  // finish.
  RunFor(3.1);
  const engine::Vec3 scale = car.transform().localScale;
  switch (c.outcome) {
    case Outcome::SinksThroughSolid:
      EXPECT_EQ(scale, (engine::Vec3{0, 0, 0}));
      EXPECT_EQ(car.renderer->color, (engine::Color{0, 0, 0, 1}));
      break;
    case Outcome::SinksOnTrigger:
      EXPECT_NEAR(scale.y, 0.2f, 1e-5f);
      // The red channel ends at 0x28, which is 40 of 255 or about 0.157, not at black.
      EXPECT_NEAR(car.renderer->color.r, 0x28 / 255.0f, 1e-3f);
      break;
    case Outcome::FlashesTheObstacle:
    case Outcome::CrashesOnTrigger:
      EXPECT_EQ(scale, before) << "nothing sinks";
      break;
  }
}

TEST_P(HazardOnBoard, AVehicleTurnedAtItsRoadScoresClearOfTheHazard) {
  const BoardHazardCase& c = GetParam();
  OnBoard(c.board);
  CarSpawn& lane = Lane(c.lane);
  Car& car = Place(0, lane, kSpeed);
  const float road = lane.goalLine->transform().position().y;
  // The lanes of the cases run up or down, so comparing y with the goal line finds the road. At
  // 1.5 units a second a car moves 0.025 a frame, and the window is 0.1 wide, so it cannot be
  // jumped over.
  ASSERT_TRUE(RunUntil([&] { return std::fabs(car.transform().position().y - road) < 0.05f; }, 8));
  Tap(car);
  // Stopping on a crash as well ends the wait at once in a failing run; the two checks below then
  // tell which of them happened.
  ASSERT_TRUE(RunUntil([&] { return car.hasGivenPoint || car.crashed; }, 8));
  EXPECT_TRUE(car.hasGivenPoint);
  EXPECT_FALSE(car.crashed);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HazardOnBoard,
    ::testing::Values(BoardHazardCase{"SinkholePastTheAvenue", 21, "up", "hole0", Outcome::SinksThroughSolid},
                      BoardHazardCase{"ManholeNorth", 22, "up", "manhole0", Outcome::SinksOnTrigger},
                      BoardHazardCase{"ManholeSouth", 22, "down", "manhole1", Outcome::SinksOnTrigger},
                      BoardHazardCase{"RoadClosed", 39, "down", "roadblock0", Outcome::FlashesTheObstacle},
                      BoardHazardCase{"OilSpill", 46, "down", "oil0", Outcome::CrashesOnTrigger}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
