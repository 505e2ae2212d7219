#include "app/autoplay_hazards.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "traffic/car.h"

namespace app {
namespace {
constexpr float kVehicleRadius = 0.45f;  // a little over half a vehicle's length
constexpr float kSampleSeconds = 1.0f / 30;
constexpr float kRadiansPerDegree = 0.017453292519943295f;
}  // namespace

void HazardView::Look(const engine::Scene& scene) {
  obstacles_.clear();
  std::vector<engine::RigidBody*> bodies;
  for (const engine::GameObject* root : scene.roots()) root->GetComponentsInChildren(bodies);
  for (const engine::RigidBody* body : bodies) {
    const engine::GameObject& object = body->gameObject();
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (!body->isKinematic() || !box || object.GetComponent<Car>()) continue;
    const engine::Transform& t = object.transform();
    const engine::Vec3 at = t.position();
    // Boards do not scale the holders of their obstacles.
    obstacles_.push_back({{at.x, at.y},
                          body->velocity(),
                          {box->size.x * std::fabs(t.localScale.x) / 2, box->size.y * std::fabs(t.localScale.y) / 2},
                          t.rotation().DegreesZ(),
                          body->angularVelocity()});
  }
}

bool HazardView::Meets(engine::Vec2 p, engine::Vec2 v, float horizon) const {
  for (const Obstacle& o : obstacles_)
    for (float s = 0; s <= horizon; s += kSampleSeconds) {
      const engine::Vec2 d = p + v * s - (o.centre + o.velocity * s);
      const float a = -(o.degrees + o.degreesPerSecond * s) * kRadiansPerDegree;
      const float x = d.x * std::cos(a) - d.y * std::sin(a), y = d.x * std::sin(a) + d.y * std::cos(a);
      if (std::fabs(x) < o.half.x + kVehicleRadius && std::fabs(y) < o.half.y + kVehicleRadius) return true;
    }
  return false;
}

}  // namespace app
