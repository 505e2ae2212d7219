#pragma once
// What the bot sees of the moving obstacles on a board (trains, boats,
// spinners): kinematic boxes it cannot stop, whose motion it extrapolates.
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Scene;
}

namespace app {

class HazardView {
 public:
  void Look(const engine::Scene& scene);
  // Whether a vehicle at p moving at v would touch an obstacle within the horizon.
  bool Meets(engine::Vec2 p, engine::Vec2 v, float horizon) const;

 private:
  struct Obstacle {
    engine::Vec2 centre, velocity, half;
    float degrees, degreesPerSecond;
  };
  std::vector<Obstacle> obstacles_;
};

}  // namespace app
