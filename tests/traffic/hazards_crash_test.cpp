// A vehicle driving into a moving hazard: trains always crash it, boats
// only when they carry a CrashStatic.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "traffic/boat_mover.h"
#include "traffic/car.h"
#include "traffic/crash_static.h"
#include "traffic/hazard_parts.h"
#include "traffic/traffic_game.h"
#include "traffic/train_spawn.h"

namespace traffic_test {
namespace {

enum class Kind { Train, CrashingBoat, HarmlessBoat };

struct MeetCase {
  const char* name;
  Kind kind;
  float speed;  // the hazard's; a train's includes the first send's ramp step
  bool crashes;
};

void PrintTo(const MeetCase& c, std::ostream* out) { *out << c.name; }

class HazardMeeting : public TrafficGame, public ::testing::WithParamInterface<MeetCase> {};

// The vehicle goes up x = 0 from y = -2 at 1.2 units a second and reaches
// the hazard's underside (y = 0.27) after about 1.5 s; the hazard, 3 units
// long on y = 0.5, is centred on x = 0 by then and has not touched it before.
TEST_P(HazardMeeting, CrashesTheVehicleOrNot) {
  const MeetCase& c = GetParam();
  engine::GameObject* hazard = nullptr;
  BoardSpec spec;
  spec.lanes = {{"up", {0, -2}, {0, 1}, {0, 9}}};
  spec.finish = [&](BoardBase& b) {
    if (c.kind == Kind::Train) hazard = &AddTrain(b, {-40, 0.5f}, "right", 0.8f).gameObject();
    else hazard = &AddBoat(b, {-40, 0.5f}, "right", c.kind == Kind::CrashingBoat).gameObject();
  };
  Start(spec);
  StopTraffic();
  Step(2);
  Car& car = Place(0, lane(0), 1.2f);
  hazard->transform().SetLocalPosition({-c.speed * 1.5f, 0.5f, 0});
  const bool met = RunUntil([&] { return car.crashed; }, 3);
  EXPECT_EQ(met, c.crashes);
  EXPECT_EQ(core().gameIsOver, c.crashes);
  if (c.crashes) {
    engine::GameObject* flash = hazard->Find("Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_GT(flash->GetComponent<engine::Image>()->color.a, 0) << "the hazard flashes white";
  }
  const engine::Vec2 v = hazard->GetComponent<engine::RigidBody>()->velocity();
  EXPECT_NEAR(v.x, c.speed, 1e-4f) << "a hazard keeps its speed";
  EXPECT_NEAR(v.y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HazardMeeting,
                         ::testing::Values(MeetCase{"Train", Kind::Train, 2.1f, true},
                                           MeetCase{"BoatWithCrashStatic", Kind::CrashingBoat, 1.2f, true},
                                           MeetCase{"BoatWithout", Kind::HarmlessBoat, 1.2f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TrafficGame, AVehicleThatHasCrashedDoesNotFlashTheTrainAgain) {
  TrainSpawn* train = nullptr;
  BoardSpec spec;
  spec.lanes = {{"up", {0, -2}, {0, 1}, {0, 9}}};
  spec.finish = [&](BoardBase& b) { train = &AddTrain(b, {-40, 0.5f}, "right", 0.8f); };
  Start(spec);
  StopTraffic();
  Step(2);
  Car& car = Place(0, lane(0), 1.2f);
  car.crashed = true;
  train->transform().SetLocalPosition({-3, 0.5f, 0});
  engine::Image& flash = *train->gameObject().Find("Flash")->GetComponent<engine::Image>();
  float brightest = 0;
  RunUntil([&] {
    brightest = std::max(brightest, flash.color.a);
    return false;
  }, 3);
  EXPECT_EQ(brightest, 0);
  EXPECT_FALSE(core().gameIsOver);
}

}  // namespace
}  // namespace traffic_test
