// The ground the bot takes a vehicle to cover: its body's box, turned with it,
// so two vehicles meet where their bodies would, long ones sooner than short.
#include <gtest/gtest.h>

#include "app/vehicle_box.h"

namespace {

using app::VehicleBox;

struct OverlapCase {
  const char* name;
  VehicleBox a, b;
  float margin;
  bool overlap;
};

// A car 0.6 long and 0.3 wide facing right at the origin, and others about it.
const VehicleBox kCar{{0, 0}, {1, 0}, {0.3f, 0.15f}};
constexpr VehicleBox Facing(engine::Vec2 at, engine::Vec2 along, engine::Vec2 half = {0.3f, 0.15f}) {
  return {at, along, half};
}

TEST(VehicleBox, BoxesMeetWhereTheirBodiesWouldTurnedAsTheyAre) {
  const OverlapCase cases[] = {
      {"nose to tail, a little apart", kCar, Facing({0.65f, 0}, {1, 0}), 0, false},
      {"nose to tail, touching", kCar, Facing({0.55f, 0}, {1, 0}), 0, true},
      {"side by side in the next lane", kCar, Facing({0, 0.35f}, {1, 0}), 0, false},
      {"the next lane within the margin", kCar, Facing({0, 0.35f}, {1, 0}), 0.05f, true},
      {"crossing ahead, its side past the nose", kCar, Facing({0.5f, 0}, {0, 1}), 0, false},
      {"crossing ahead, its side at the nose", kCar, Facing({0.4f, 0}, {0, 1}), 0, true},
      {"a long one crossing reaches further", kCar, Facing({0, 0.6f}, {0, 1}, {0.5f, 0.17f}), 0, true},
      {"a short one crossing there does not", kCar, Facing({0, 0.6f}, {0, 1}, {0.25f, 0.14f}), 0, false},
      {"turned half way, corner clear", kCar, Facing({0.62f, 0.3f}, {0.7071f, 0.7071f}), 0, false},
      {"turned half way, corner in", kCar, Facing({0.5f, 0.2f}, {0.7071f, 0.7071f}), 0, true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(app::Overlap(c.a, c.b, c.margin), c.overlap) << c.name;
    EXPECT_EQ(app::Overlap(c.b, c.a, c.margin), c.overlap) << c.name << ", seen from the other";
  }
}

TEST(VehicleBox, AMovedBoxKeepsItsSizeAndTakesAHeadingGiven) {
  const VehicleBox moved = kCar.Moved({1, 2}, {0, -3});
  EXPECT_FLOAT_EQ(moved.centre.x, 1);
  EXPECT_FLOAT_EQ(moved.centre.y, 2);
  EXPECT_FLOAT_EQ(moved.along.x, 0);
  EXPECT_FLOAT_EQ(moved.along.y, -1);
  EXPECT_FLOAT_EQ(moved.half.x, kCar.half.x);
  const VehicleBox still = kCar.Moved({1, 0});
  EXPECT_FLOAT_EQ(still.along.x, 1) << "no heading given: it points as it did";
}

}  // namespace
