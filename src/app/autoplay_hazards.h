#pragma once
// What the bot sees of the obstacles on a board: the moving ones (trains,
// boats, spinners), kinematic boxes whose motion it extrapolates, and the
// holes and obstacles that stay put.
#include <vector>

#include "app/vehicle_box.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Car;

namespace app {

class HazardView {
 public:
  void Look(const engine::Scene& scene);
  // Whether a vehicle covering `vehicle` and moving at v would come within `margin` of an
  // obstacle's box within the horizon.
  bool Meets(const VehicleBox& vehicle, engine::Vec2 v, float margin, float horizon) const;

 private:
  struct Obstacle {
    VehicleBox box;  // as it stands now
    engine::Vec2 velocity;
    float degreesPerSecond;
  };
  void See(const engine::GameObject& object, engine::Vec2 velocity, float degreesPerSecond);

  std::vector<Obstacle> obstacles_;
};

// A tap turns this vehicle instead of braking it.
bool TurnsWhenTapped(const Car& car);
// Where a tap at `at` sends it: its velocity blends over a second into one
// across, twice as fast as it came (Car::RotateTo), much as if it went on half
// a second and then turned sharp.
struct TurnedPath {
  engine::Vec2 from, velocity;
};
TurnedPath TurnFrom(const Car& car, engine::Vec2 at);

}  // namespace app
