/*
 * Adds force × seconds / mass to the velocity and compares speeds: from 2 to 2.1 gives 0.05.
 */
#include "traffic/boost_gain.h"

#include <cmath>

float BoostSpeedGain(engine::Vec2 velocity, engine::Vec2 force, float mass, double seconds) {
  const float speed = std::hypot(velocity.x, velocity.y);
  if (speed == 0 || mass <= 0) return 0;
  const engine::Vec2 after = velocity + force * static_cast<float>(seconds / mass);
  return std::hypot(after.x, after.y) / speed - 1;
}
