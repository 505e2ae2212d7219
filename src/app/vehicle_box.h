#pragma once
// The ground a vehicle covers as the bot judges it: its body's box, turned
// with the vehicle, in world units. Long and short types meet at the
// distances their own sizes give.
#include "engine/core/math.h"

class Car;

namespace app {

struct VehicleBox {
  engine::Vec2 centre;
  engine::Vec2 along{1, 0};  // unit vector along the vehicle's length
  engine::Vec2 half;         // half its length and half its width

  // The same box moved by `by`, pointing along `heading` (left as it is for a zero heading).
  VehicleBox Moved(engine::Vec2 by, engine::Vec2 heading = {}) const;
};

// The box of the vehicle's body as it stands now.
VehicleBox BoxOf(const Car& car);

// Whether the two boxes, each grown by `margin` on every side, overlap.
bool Overlap(const VehicleBox& a, const VehicleBox& b, float margin);

}  // namespace app
