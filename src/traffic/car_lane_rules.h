#pragma once
// The lane rules a vehicle applies to itself every frame: back to the lane's
// velocity and heading after a bump or a release, and the goal-line test.
// They read only the lane record, which never changes during play.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class RigidBody;
}
class BaseObj;
class CarSpawn;

// Each moving axis regains at most 0.1 a frame towards the saved velocity
// (never slowing a faster vehicle); still axes and the heading are held.
void UpdateVelocity(const CarSpawn& lane, BaseObj& car, engine::RigidBody& body, engine::Vec2 savedVelocity,
                    float savedX, float savedY, engine::Vec3 savedEuler);
// The lane's forced goal type, else the one its travel vector gives; empty for none.
std::string_view GoalType(const CarSpawn& lane);
// Whether the vehicle's board position is strictly past the lane's goal line.
bool CheckGivePoint(const CarSpawn& lane, BaseObj& carDetails);
