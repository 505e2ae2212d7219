/*
 * Judges whether two vehicles' ground boxes meet, by the separating axis test on turned
 * rectangles. BoxOf makes a box from a car's transform and body, Moved gives a shifted and turned
 * copy for looking ahead, and Overlap measures both boxes along their own edge directions through
 * Reach.
 */
#include "app/vehicle_box.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "traffic/car.h"

namespace app {
namespace {

constexpr float kRadiansPerDegree = 0.017453292519943295f;
constexpr float kStill = 1e-6f;

float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }
engine::Vec2 Across(engine::Vec2 v) { return {-v.y, v.x}; }

// Half the box's extent along the unit axis.
float Reach(const VehicleBox& box, engine::Vec2 axis, float margin) {
  // A box with halves 2 and 1 turned by 45 degrees reaches (2 + 1) * 0.707, about 2.12, along the
  // x axis.
  return (box.half.x + margin) * std::fabs(Dot(box.along, axis)) +
         (box.half.y + margin) * std::fabs(Dot(Across(box.along), axis));
}

}  // namespace

VehicleBox VehicleBox::Moved(engine::Vec2 by, engine::Vec2 heading) const {
  VehicleBox moved = *this;
  moved.centre = centre + by;
  const float length = std::sqrt(Dot(heading, heading));
  if (length > kStill) moved.along = heading * (1 / length);
  return moved;
}

VehicleBox BoxOf(const Car& car) {
  const engine::Transform& t = car.transform();
  const Car::Extent body = car.BodyExtent();
  const engine::Vec3 at = t.position();
  const float radians = t.rotation().DegreesZ() * kRadiansPerDegree;
  VehicleBox box{{at.x, at.y}, {std::cos(radians), std::sin(radians)}, {}};
  if (body.low.x > body.high.x) return box;  // no body: a point
  // Vehicles are scaled alike on both axes; the body's middle is the picture's.
  const float scale = std::fabs(t.localScale.x);
  box.half = {(body.high.x - body.low.x) * scale / 2, (body.high.y - body.low.y) * scale / 2};
  return box;
}

bool Overlap(const VehicleBox& a, const VehicleBox& b, float margin) {
  const engine::Vec2 d = b.centre - a.centre;
  // Two rectangles are apart only if one of these four directions shows a gap. The comparison is
  // strict, so boxes that just touch overlap.
  for (engine::Vec2 axis : {a.along, Across(a.along), b.along, Across(b.along)})
    if (std::fabs(Dot(d, axis)) > Reach(a, axis, margin) + Reach(b, axis, margin)) return false;
  return true;
}

}  // namespace app
