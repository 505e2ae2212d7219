// The near-miss sensor of every vehicle type reaches a little past its body on
// all four sides, short vehicles and long ones alike, so a close call is one
// that passes within that reach of the body whatever the type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "progression/cars.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

// World units between the body and the sensor's edge, on each side.
constexpr float kLeastReach = 0.1f, kMostReach = 0.2f;

std::vector<int> EveryVehicleType() {
  std::vector<int> ids;
  for (const CarData& type : Cars::carTypes()) ids.push_back(type.id);
  for (int special : Cars::kSpecialIds) ids.push_back(special);
  return ids;
}

class CloseSensor : public TrafficGame {};

TEST_F(CloseSensor, ReachesPastTheBodyOfEveryTypeOnEachSide) {
  BoardSpec spec;
  spec.lanes = {{"up", {0, 0}, {0, 1}, {0, 3}}};
  Start(spec);
  StopTraffic();
  Car& car = Place(0, lane(0), 0);
  for (int type : EveryVehicleType()) {
    SCOPED_TRACE("vehicle type " + std::to_string(type));
    car.SetRandomCar(type);
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (std::size_t i = 0; i < car.bodyShape->pathCount(); ++i)
      for (engine::Vec2 corner : car.bodyShape->GetPath(i)) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
      }
    const engine::BoxCollider& sensor = *car.CloseCollider;
    const engine::Vec2 half = sensor.size * 0.5f;
    // Object units to world units: the dispatcher's scale.
    const float reaches[] = {(sensor.offset.x + half.x - high.x), (low.x - (sensor.offset.x - half.x)),
                             (sensor.offset.y + half.y - high.y), (low.y - (sensor.offset.y - half.y))};
    for (float reach : reaches) {
      EXPECT_GE(reach * CarManager::kVehicleScale, kLeastReach);
      EXPECT_LE(reach * CarManager::kVehicleScale, kMostReach);
    }
  }
}

}  // namespace
}  // namespace traffic_test
