// What the bot sees of a board's obstacles: a vehicle heading into a hole or
// an obstacle that stays put is seen to meet it, as one heading into a
// moving hazard is; one heading past it is not.
#include <gtest/gtest.h>

#include "app/autoplay_hazards.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "traffic/crash_static.h"

namespace {

// A vehicle at the origin facing up, and the room the bot keeps from obstacles.
const app::VehicleBox kVehicle{{0, 0}, {0, 1}, {0.3f, 0.17f}};
constexpr float kMargin = 0.2f;

struct SightCase {
  const char* name;
  bool trigger;
  bool moving;  // a kinematic body, as trains and boats have
  engine::Vec2 vehicleVelocity;
  bool meets;
};

TEST(HazardView, SeesHolesAndObstaclesThatStayPutAsWellAsMovingOnes) {
  // The hazard, 0.8 × 0.8, sits 2 units above a vehicle at the origin.
  const SightCase cases[] = {
      {"solid hole ahead", false, false, {0, 1.5f}, true},
      {"trigger hole ahead", true, false, {0, 1.5f}, true},
      {"hole behind", false, false, {0, -1.5f}, false},
      {"hole beside the way", false, false, {1.5f, 0}, false},
      {"kinematic box ahead", false, true, {0, 1.5f}, true},
  };
  for (const SightCase& c : cases) {
    engine::Engine engine{engine::Engine::Options{}};
    engine::GameObject& hazard = engine.scene().CreateObject("hazard");
    hazard.transform().SetLocalPosition({0, 2, 0});
    auto& box = hazard.AddComponent<engine::BoxCollider>();
    box.size = {0.8f, 0.8f};
    box.isTrigger = c.trigger;
    hazard.AddComponent<CrashStatic>().CrashType = "hole";
    if (c.moving) hazard.AddComponent<engine::RigidBody>().SetBodyType(engine::BodyType::Kinematic);
    app::HazardView view;
    view.Look(engine.scene());
    EXPECT_EQ(view.Meets(kVehicle, c.vehicleVelocity, kMargin, 1.6f), c.meets) << c.name;
  }
}

}  // namespace
