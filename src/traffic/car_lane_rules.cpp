/*
 * Brings a vehicle back to its lane's motion and tells when it has passed the goal. Car::Update
 * calls UpdateVelocity first and then CheckGivePoint, which uses GoalType to choose the axis and
 * side to compare. Nothing is kept between calls: the vehicle passes in its own saved values.
 */
#include "traffic/car_lane_rules.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "traffic/car_spawn.h"
#include "traffic/directions.h"
#include "ui/display/base_obj.h"

namespace {

constexpr float kRegainPerFrame = 0.1f;

// One axis of the restoration; `travel` is the lane's vector on that axis.
float Regain(float travel, float current, float saved) {
  // With a saved speed of 3, 2.95 becomes 3 and not 3.05, as min stops at the saved value.
  if (travel > 0 && current < saved) return std::min(current + kRegainPerFrame, saved);
  if (travel < 0 && current > saved) return std::max(current - kRegainPerFrame, saved);
  return current;
}

}  // namespace

void UpdateVelocity(const CarSpawn& lane, BaseObj& car, engine::RigidBody& body, engine::Vec2 savedVelocity,
                    float savedX, float savedY, engine::Vec3 savedEuler) {
  engine::Vec2 v = body.velocity();
  v.x = Regain(lane.velocityX, v.x, savedVelocity.x);
  v.y = Regain(lane.velocityY, v.y, savedVelocity.y);
  if (v != body.velocity()) body.SetVelocity(v);
  // Undoes any sideways shift a bump gave the vehicle on an axis the lane does not use.
  if (lane.velocityX == 0) car.x(savedX);
  if (lane.velocityY == 0) car.y(savedY);
  car.transform().SetRotation(engine::Quat::FromDegreesZ(savedEuler.z));
}

std::string_view GoalType(const CarSpawn& lane) {
  if (lane.forceGoalType != directions::kNoGoalType) return lane.forceGoalType;
  // Vertical travel is tested first, so a diagonal lane of (2, -1) counts as down.
  if (lane.velocityY < 0) return directions::kDown;
  if (lane.velocityY > 0) return directions::kUp;
  if (lane.velocityX < 0) return directions::kLeft;
  if (lane.velocityX > 0) return directions::kRight;
  return {};
}

bool CheckGivePoint(const CarSpawn& lane, BaseObj& carDetails) {
  if (!lane.goalLine) return false;
  const engine::Vec3 goal = lane.goalLine->transform().position();
  const std::string_view type = GoalType(lane);
  if (type == directions::kRight) return carDetails.x() > goal.x;
  if (type == directions::kLeft) return carDetails.x() < goal.x;
  if (type == directions::kUp) return carDetails.y() > goal.y;
  if (type == directions::kDown) return carDetails.y() < goal.y;
  return false;
}
