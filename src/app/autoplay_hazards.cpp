/*
 * Turns a board's obstacles into oriented boxes that carry a velocity and a spin, and predicts
 * whether a vehicle would come too near one. Look rebuilds the list from the scene, and Meets
 * answers from what the last Look stored, so a stale Look gives stale answers. The two free
 * functions keep no state: one tells whether a tap turns a car, the other where that turn leads.
 */
#include "app/autoplay_hazards.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/crash_static.h"

namespace app {
namespace {
constexpr float kSampleSeconds = 1.0f / 30;
constexpr float kRadiansPerDegree = 0.017453292519943295f;
constexpr float kTurnSeconds = 1;  // the velocity's blend of a turn
}  // namespace

void HazardView::Look(const engine::Scene& scene) {
  obstacles_.clear();
  std::vector<engine::RigidBody*> bodies;
  std::vector<CrashStatic*> statics;
  for (const engine::GameObject* root : scene.roots()) {
    root->GetComponentsInChildren(bodies);
    root->GetComponentsInChildren(statics);
  }
  for (const engine::RigidBody* body : bodies) {
    const engine::GameObject& object = body->gameObject();
    // Kinematic cars are left out here, so a vehicle is not taken for an obstacle.
    if (body->isKinematic() && !object.GetComponent<Car>()) See(object, body->velocity(), body->angularVelocity());
  }
  // Holes and obstacles without a body stay put; solid or trigger, they crash what meets them.
  for (const CrashStatic* hazard : statics)
    if (!hazard->gameObject().GetComponent<engine::RigidBody>()) See(hazard->gameObject(), {}, 0);
}

void HazardView::See(const engine::GameObject& object, engine::Vec2 velocity, float degreesPerSecond) {
  const auto* box = object.GetComponent<engine::BoxCollider>();
  if (!box) return;
  const engine::Transform& t = object.transform();
  const engine::Vec3 at = t.position();
  // Boards do not scale the holders of their obstacles.
  const float radians = t.rotation().DegreesZ() * kRadiansPerDegree;
  // Half extents must be positive, so a mirrored object's negative scale is made absolute: size 2
  // at scale -1.5 gives 1.5.
  const engine::Vec2 half{box->size.x * std::fabs(t.localScale.x) / 2,
                          box->size.y * std::fabs(t.localScale.y) / 2};
  obstacles_.push_back({{{at.x, at.y}, {std::cos(radians), std::sin(radians)}, half}, velocity, degreesPerSecond});
}

bool HazardView::Meets(const VehicleBox& vehicle, engine::Vec2 v, float margin, float horizon) const {
  for (const Obstacle& o : obstacles_)
    for (float s = 0; s <= horizon; s += kSampleSeconds) {
      // The spin is measured from the stored pose, not added up step by step: 90 degrees per
      // second at s = 0.5 turns the box by 45 degrees.
      const float turn = o.degreesPerSecond * s * kRadiansPerDegree;
      const engine::Vec2 along{o.box.along.x * std::cos(turn) - o.box.along.y * std::sin(turn),
                               o.box.along.x * std::sin(turn) + o.box.along.y * std::cos(turn)};
      // The margin is the vehicle's: half of it on each box makes the whole margin between them.
      if (Overlap(vehicle.Moved(v * s), o.box.Moved(o.velocity * s, along), margin / 2)) return true;
    }
  return false;
}

bool TurnsWhenTapped(const Car& car) {
  const BoardBase* board = car.carManager->activeBoard;
  return car.spawnData && (car.spawnData->turningCar || (board && board->turningLevel));
}

// Call this only for a car that TurnsWhenTapped accepts, since spawnData is read unchecked.
TurnedPath TurnFrom(const Car& car, engine::Vec2 at) {
  const engine::Vec2 was = car.savedVelocity;
  // A velocity fading evenly to zero over one second covers half its distance. With was = (0, 3)
  // at the origin, the path starts at (0, 1.5) and runs at (-6, 0), or (6, 0) when flipped.
  return {at + was * (kTurnSeconds / 2), {(car.spawnData->flipTurnVelocity ? 2.0f : -2.0f) * was.y, 0}};
}

}  // namespace app
