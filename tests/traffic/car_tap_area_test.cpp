// A finger hits every vehicle type: its tap area is at least a thumb's width
// (44 points of the 540 x 960 frame) across, even where the picture is narrower,
// and a press beyond that area, on the empty road, reaches no vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "progression/cars.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr float kThumb = 0.44f;  // frame units: 44 points of the 540 x 960 frame
constexpr float kInside = 0.99f, kOutside = 1.5f;  // parts of half the minimum side

std::vector<int> EveryVehicleType() {
  std::vector<int> ids;
  for (const CarData& type : Cars::carTypes()) ids.push_back(type.id);
  for (int special : Cars::kSpecialIds) ids.push_back(special);
  return ids;
}

class CarTapArea : public TrafficGame {
 protected:
  // A standing vehicle of the type, its length along x, on an empty board.
  Car& StandingVehicle(int type) {
    Car& car = Place(0, lane(0), 0);
    car.SetRandomCar(type);
    Step();
    return car;
  }
  // Whether a press that far from the vehicle's centre, in frame units, reaches its button.
  static bool PressReaches(const Car& car, engine::Vec2 offset) {
    engine::Engine& engine = engine::Engine::Current();
    const engine::Vec3 at = car.transform().position();
    const engine::Vec3 camera = engine.scene().Find("Main Camera")->transform().position();
    const engine::PointerHandler* handler =
        engine.pointer().HandlerAt(engine.scene(), {at.x - camera.x + offset.x, at.y - camera.y + offset.y});
    return handler && &handler->gameObject() == &car.gameObject();
  }
};

TEST_F(CarTapArea, EveryTypeIsAThumbWideAcrossAndAlongAndNoWiderThanItNeeds) {
  BoardSpec spec;
  spec.lanes = {{"up", {0, 0}, {0, 1}, {0, 3}}};  // starts mid-screen
  Start(spec);
  StopTraffic();
  for (int type : EveryVehicleType()) {
    SCOPED_TRACE("vehicle type " + std::to_string(type));
    Car& car = StandingVehicle(type);
    const float reach = kThumb / 2 * kInside;
    for (engine::Vec2 offset : {engine::Vec2{0, reach}, engine::Vec2{0, -reach}, engine::Vec2{reach, 0},
                                engine::Vec2{-reach, 0}})
      EXPECT_TRUE(PressReaches(car, offset))
          << "a press at " << offset.x << ", " << offset.y << " from the centre";
    // Across, the picture of every type is narrower than a thumb and a half: past that the road is free.
    const float beyond = kThumb / 2 * kOutside;
    EXPECT_FALSE(PressReaches(car, {0, beyond})) << "a press beside the vehicle";
  }
}

}  // namespace
}  // namespace traffic_test
