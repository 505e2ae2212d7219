// Taps reach a vehicle through the pointer path and brake, release, boost or
// turn it; between taps the lane holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/tween/easing.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

// Drives a single vehicle on a one-lane board, taps it, and follows its velocity, drag, heading
// and flash over counted frames, 60 to the second. DrivingVehicle sets the lane's kind before the
// board starts and lets the vehicle run for half a second, so that taps meet steady travel. A
// plain lane's taps alternate between braking and releasing, while booster and turning lanes act
// on the first tap alone. The two turning fixtures build on the same helper and add tables of
// cases.
constexpr float kSpeed = 1.2f;  // a first send: no ramp, no modifier

class CarTap : public TrafficGame {
 protected:
  // The board's one lane goes up unless told otherwise; `kind` makes it what the case needs.
  Car& DrivingVehicle(const std::function<void(CarSpawn&)>& kind = {}, const LaneSpec& onLane = UpLane(0)) {
    BoardSpec spec;
    spec.lanes = {onLane};
    // The lambda keeps its own copy of kind. The test for an empty function is needed because
    // calling one throws, and plain lanes pass none.
    spec.finish = [kind](BoardBase& b) {
      if (kind) kind(*b.carSpawners[0]);
    };
    Start(spec);
    StopTraffic();
    Car& car = Place(0, lane(0), kSpeed);
    Step(30);
    return car;
  }
  // On the default upward lane this is the vehicle's whole speed.
  static float Vy(const Car& car) { return car.body->velocity().y; }
  static float FlashAlpha(const Car& car) { return car.flashOverlay->color.a; }
};

TEST_F(CarTap, ATapBrakesHardAndTheNextReleasesAtTheFollowingFrame) {
  Car& car = DrivingVehicle();
  Tap(car);
  EXPECT_TRUE(car.wasTapped);
  EXPECT_FLOAT_EQ(car.body->drag(), 20);
  EXPECT_GT(FlashAlpha(car), 0) << "a player's tap flashes the vehicle";
  Step(60);
  EXPECT_LT(Vy(car), 0.01f) << "drag 20 stops it within a second";

  Tap(car);
  EXPECT_TRUE(car.wasTapped) << "the release waits for the next frame";
  Step();
  EXPECT_FALSE(car.wasTapped);
  EXPECT_FLOAT_EQ(car.body->drag(), 0);
}

TEST_F(CarTap, AfterAReleaseTheSpeedRegainsOneTenthAFrameUpToTheSavedSpeed) {
  Car& car = DrivingVehicle();
  Tap(car);
  Step(120);
  Tap(car);
  Step();
  // Read after the release frame, so the count below starts from the braked speed.
  float previous = Vy(car);
  int frames = 0;
  // The frame limit ends the loop if the speed never comes back.
  while (Vy(car) < kSpeed && frames < 30) {
    Step();
    const float gained = Vy(car) - previous;
    // The step that reaches the saved speed is left out, since the cap may cut it short of a full
    // tenth.
    if (Vy(car) < kSpeed) {
      EXPECT_NEAR(gained, 0.1f, 1e-4f) << "frame " << frames;
    }
    previous = Vy(car);
    ++frames;
  }
  EXPECT_EQ(frames, 12) << "from standstill to 1.2 in steps of 0.1";
  Step(30);
  EXPECT_FLOAT_EQ(Vy(car), kSpeed) << "held at the saved speed, never beyond";
}

TEST_F(CarTap, TwoTapsOnABrakedVehicleInOneFrameGiveOneRelease) {
  Car& car = DrivingVehicle();
  Tap(car);
  const engine::Vec3 at = car.transform().position();
  const engine::Vec2 screen{at.x, at.y};
  // Two complete taps delivered within one frame. If each counted by itself, the first would
  // release the vehicle and the second would brake it again.
  Step(1, {{engine::PointerEvent::Kind::Down, screen},
           {engine::PointerEvent::Kind::Up, screen},
           {engine::PointerEvent::Kind::Down, screen},
           {engine::PointerEvent::Kind::Up, screen}});
  Step();
  EXPECT_FALSE(car.wasTapped);
  // Ten more frames would reveal a second tap that was merely postponed.
  Step(10);
  EXPECT_FALSE(car.wasTapped) << "not braked again";
  EXPECT_FLOAT_EQ(car.body->drag(), 0);
}

TEST_F(CarTap, OnAnIcedLaneTheBrakedVehicleSlides) {
  Car& car = DrivingVehicle([](CarSpawn& l) { l.icedRoad = true; });
  Tap(car);
  EXPECT_FLOAT_EQ(car.body->drag(), 1);
  // Drag 1 over half a second leaves about e^-0.5, or 0.61, of the speed: roughly 0.73 of the 1.2,
  // clear of the bound of 0.5.
  Step(30);
  EXPECT_GT(Vy(car), 0.5f) << "half a second of drag 1 leaves most of the speed";
}

TEST_F(CarTap, ABoosterVehicleGetsOnePushAndIgnoresFurtherTaps) {
  Car& car = DrivingVehicle([](CarSpawn& l) {
    l.boosterCar = true;
    l.boostAmt = 600;  // a tenth of a unit per second on a booster's mass of 100
  });
  EXPECT_FLOAT_EQ(car.body->mass(), 100);
  const float before = Vy(car);
  Tap(car);
  Step();
  // The push acts for one frame: 600 / 100 mass / 60 frames a second = 0.1.
  EXPECT_NEAR(Vy(car) - before, 0.1f, 1e-3f);
  EXPECT_TRUE(car.wasTapped);

  // Gives the first tap's flash time to fade, so that a zero alpha below speaks for the second
  // tap.
  Step(30);
  // Starts after the first tap, so only what the second one logs can be found in it.
  engine::log::Capture log;
  const float boosted = Vy(car);
  Tap(car);
  Step(5);
  EXPECT_NEAR(Vy(car), boosted, 1e-4f) << "no second push";
  EXPECT_EQ(FlashAlpha(car), 0) << "no flash";
  EXPECT_FALSE(log.Contains("haptic:")) << "no haptic";
}

struct TurnCase {
  bool flipTurnVelocity;
  float expectedVx;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << (c.flipTurnVelocity ? "flipped" : "plain"); }

class CarTurn : public CarTap, public ::testing::WithParamInterface<TurnCase> {};

// The vehicle travels up at 1.2 and must end at 2.4 sideways with nothing left upwards. Both cases
// finish at heading -90; the flip flag changes only the sign of the sideways speed.
TEST_P(CarTurn, ATapTurnsTheVehicleOnceToTwiceItsSpeedSideways) {
  Car& car = DrivingVehicle([](CarSpawn& l) {
    l.turningCar = true;
    l.turnAmt = -90;
    l.flipTurnVelocity = GetParam().flipTurnVelocity;
  });
  Tap(car);
  EXPECT_TRUE(car.disableTap);
  RunFor(1.6);
  EXPECT_NEAR(car.body->velocity().x, GetParam().expectedVx, 1e-4f);
  EXPECT_NEAR(car.body->velocity().y, 0, 1e-4f);
  EXPECT_NEAR(car.transform().rotation().DegreesZ(), -90, 1e-3f);
  Tap(car);
  RunFor(0.5);
  EXPECT_NEAR(car.body->velocity().x, GetParam().expectedVx, 1e-4f) << "a turned vehicle ignores taps";
}

INSTANTIATE_TEST_SUITE_P(Flip, CarTurn, ::testing::Values(TurnCase{true, 2 * kSpeed}, TurnCase{false, -2 * kSpeed}));

// Headings as boards write them: the lane marker's rotation and the lane's turnAmt, both in (-180, 180].
struct HeadingCase {
  const char* name;
  engine::Vec2 travel;
  float startDegrees;
  // The heading to end at, not the angle to turn through: a vehicle at 90 with turnAmt 180 turns
  // by 90.
  std::int32_t turnAmt;
  float quarterTurn;  // +90 to the left, -90 to the right
};

void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.name; }

// The furthest the heading ease carries a turn, as a fraction of the turn.
float EaseOvershoot() {
  // Samples the ease at 1001 points. The peak starts at 1, so an ease without overshoot would
  // allow exactly the turn itself.
  float peak = 1;
  for (int step = 0; step <= 1000; ++step)
    peak = std::max(peak, engine::Evaluate(engine::Ease::OutBack, static_cast<float>(step) / 1000));
  return peak;
}

class CarTurnHeading : public CarTap, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(CarTurnHeading, TurnsAQuarterTheShortWayRound) {
  const HeadingCase& c = GetParam();
  Car& car = DrivingVehicle(
      [&c](CarSpawn& l) {
        l.turningCar = true;
        l.turnAmt = c.turnAmt;
      },
      LaneSpec{"turn", {0, 0}, c.travel, {9 * c.travel.x, 9 * c.travel.y}, 0, c.startDegrees});
  // Followed frame by frame, so a turn past ±180 still counts in full.
  float heading = car.transform().rotation().DegreesZ();
  // turned adds up the signed change since the start, while furthest keeps its value of greatest
  // size, which may exceed the final one when the ease overshoots.
  float turned = 0, furthest = 0;
  auto follow = [&] {
    const float now = car.transform().rotation().DegreesZ();
    // The remainder takes the short way between two readings: from 179 to -179 the plain
    // difference is -358, which becomes 2.
    turned += std::remainder(now - heading, 360.0f);
    heading = now;
    if (std::abs(turned) > std::abs(furthest)) furthest = turned;
  };
  Tap(car);
  // Reads the heading once before the loop, so that any turning during the tap itself is counted
  // too.
  follow();
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    follow();
  }
  // Compared modulo a full circle, because 180 and -180 are the same heading.
  EXPECT_NEAR(std::remainder(heading - static_cast<float>(c.turnAmt), 360.0f), 0, 1e-3f) << "ends at turnAmt";
  EXPECT_NEAR(turned, c.quarterTurn, 1e-3f) << "a quarter turn";
  // The product is positive only when both have the same sign, so a turn the long way round fails
  // here.
  EXPECT_GT(furthest * c.quarterTurn, 0) << "the way it turns, never the other";
  EXPECT_LE(std::abs(furthest), std::abs(c.quarterTurn) * EaseOvershoot() + 1e-3f) << "overshoots by the ease only";
}

// In each row turnAmt is the start heading plus the quarter turn, wrapped into the range.
// DownTurningRight goes from -90 by -90 to -180, written as 180; the plain difference of 270 would
// send it the long way round.
INSTANTIATE_TEST_SUITE_P(
    Lanes, CarTurnHeading,
    ::testing::Values(HeadingCase{"UpTurningLeft", {0, 1}, 90, 180, 90},
                      HeadingCase{"UpTurningRight", {0, 1}, 90, 0, -90},
                      HeadingCase{"DownTurningLeft", {0, -1}, -90, 0, 90},
                      HeadingCase{"DownTurningRight", {0, -1}, -90, 180, -90},  // boards 22 and 39
                      HeadingCase{"LeftTurningLeft", {-1, 0}, 180, -90, 90},
                      HeadingCase{"LeftTurningRight", {-1, 0}, 180, 90, -90},
                      HeadingCase{"RightTurningLeft", {1, 0}, 0, 90, 90},
                      HeadingCase{"RightTurningRight", {1, 0}, 0, -90, -90}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
