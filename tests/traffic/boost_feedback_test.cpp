// A booster tap's few percent of speed are seen: a flame streak behind the
// vehicle and the gain, in whole percent, floating up from it. An ordinary
// lane's tap, and a second tap on a boosted vehicle, show neither.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "traffic/board_base.h"
#include "traffic/boost_gain.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr float kSpeed = 1.2f;

struct BoostCase {
  const char* name;
  bool booster;
  int boostAmt;  // along world y
  int taps;
  int pops;  // boost pops shown
};

void PrintTo(const BoostCase& c, std::ostream* out) { *out << c.name; }

const BoostCase kCases[] = {
    {"OrdinaryLane", false, 0, 1, 0},
    {"BoosterLane", true, 400, 1, 1},
    {"StrongBooster", true, 900, 1, 1},
    {"SecondTapOnABoostedVehicle", true, 400, 2, 1},
};

int ShownPops(const Core& core) {
  int shown = 0;
  for (const engine::GameObject* pop : core.boostPops)
    if (pop->activeInHierarchy() && pop->GetComponent<engine::Text>()->color.a > 0) ++shown;
  return shown;
}

class BoostFeedback : public TrafficGame, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoostFeedback, ShowsTheGainOfABoostedVehicleOnly) {
  const BoostCase& c = GetParam();
  BoardSpec spec;
  spec.lanes = {UpLane(0)};
  spec.finish = [&c](BoardBase& b) {
    b.carSpawners[0]->boosterCar = c.booster;
    b.carSpawners[0]->boostAmt = c.boostAmt;
  };
  Start(spec);
  StopTraffic();
  Car& car = Place(0, lane(0), kSpeed);
  Step(30);
  const float before = std::hypot(car.body->velocity().x, car.body->velocity().y);
  for (int i = 0; i < c.taps; ++i) {
    Tap(car);
    Step(2);
  }
  const float after = std::hypot(car.body->velocity().x, car.body->velocity().y);

  EXPECT_EQ(ShownPops(core()), c.pops);
  const auto* streak = car.gameObject().Find("tail/boostPuff/boostStreak");
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->GetComponent<engine::ParticleSystem>()->isPlaying(), c.booster);
  if (!c.pops) return;
  const engine::GameObject& pop = *core().boostPops.front();
  const long percent = std::lround((after / before - 1) * 100);
  EXPECT_EQ(pop.GetComponent<engine::Text>()->text, "+" + std::to_string(percent) + "%")
      << "the gain the vehicle really got";
  const engine::Vec3 at = pop.transform().position(), vehicle = car.transform().position();
  EXPECT_NEAR(at.x, vehicle.x, 0.05f);
  EXPECT_GT(at.y, vehicle.y) << "above the vehicle";
  EXPECT_LT(at.y, vehicle.y + 1.5f);

  RunFor(0.3);
  EXPECT_EQ(ShownPops(core()), 1) << "long enough to read";
  EXPECT_GT(pop.transform().position().y, at.y) << "it floats up";
  RunFor(1);
  EXPECT_EQ(ShownPops(core()), 0) << "and goes";
}

// A vehicle braked to a stop on a booster lane has no speed to grow by a share of.
TEST(BoostSpeedGain, IsNothingForABodyAtRest) {
  EXPECT_EQ(BoostSpeedGain({0, 0}, {0, 400}, 100, 1.0 / 60), 0);
}

// A push against the travel slows the vehicle, and the pop says so.
TEST(BoostSpeedGain, IsNegativeForAPushAgainstTheTravel) {
  EXPECT_LT(BoostSpeedGain({0, 1.2f}, {0, -400}, 100, 1.0 / 60), 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, BoostFeedback, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
