// Taps reach a vehicle through the pointer path and brake, release, boost or
// turn it; between taps the lane holds it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr float kSpeed = 1.2f;  // a first send: no ramp, no modifier

class CarTap : public TrafficGame {
 protected:
  // The board's one lane goes up; `kind` makes it what the case needs.
  Car& DrivingVehicle(const std::function<void(CarSpawn&)>& kind = {}) {
    BoardSpec spec;
    spec.lanes = {UpLane(0)};
    spec.finish = [kind](BoardBase& b) {
      if (kind) kind(*b.carSpawners[0]);
    };
    Start(spec);
    StopTraffic();
    Car& car = Place(0, lane(0), kSpeed);
    Step(30);
    return car;
  }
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
  float previous = Vy(car);
  int frames = 0;
  while (Vy(car) < kSpeed && frames < 30) {
    Step();
    const float gained = Vy(car) - previous;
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
  Step(1, {{engine::PointerEvent::Kind::Down, screen},
           {engine::PointerEvent::Kind::Up, screen},
           {engine::PointerEvent::Kind::Down, screen},
           {engine::PointerEvent::Kind::Up, screen}});
  Step();
  EXPECT_FALSE(car.wasTapped);
  Step(10);
  EXPECT_FALSE(car.wasTapped) << "not braked again";
  EXPECT_FLOAT_EQ(car.body->drag(), 0);
}

TEST_F(CarTap, OnAnIcedLaneTheBrakedVehicleSlides) {
  Car& car = DrivingVehicle([](CarSpawn& l) { l.icedRoad = true; });
  Tap(car);
  EXPECT_FLOAT_EQ(car.body->drag(), 1);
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
  EXPECT_NEAR(Vy(car) - before, 0.1f, 1e-3f);
  EXPECT_TRUE(car.wasTapped);

  Step(30);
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

}  // namespace
}  // namespace traffic_test
