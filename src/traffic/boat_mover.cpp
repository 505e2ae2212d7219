/*
 * Start gives the body a constant velocity once, so body must be set before then; Update only
 * watches for the far edge and moves the boat back.
 */
#include "traffic/boat_mover.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"

namespace {
constexpr float kRightSpeed = 1.2f;
constexpr float kDownSpeed = 0.6f;
// Local coordinates of the wrap: past the far edge, back to the near one.
constexpr float kRightFar = 9.8f;
constexpr float kRightRestart = -16;
constexpr float kDownFar = -15;
constexpr float kDownRestart = 10.2f;
}  // namespace

void BoatMover::Start() {
  if (direction == "right") body->SetVelocity({kRightSpeed, 0});
  else if (direction == "down") body->SetVelocity({0, -kDownSpeed});
}

void BoatMover::Update() {
  if (direction == "right") MoveRight();
  else if (direction == "down") MoveDown();
}

void BoatMover::MoveRight() {
  engine::Vec3 at = transform().localPosition();
  // A boat exactly at 9.8 drifts on; at 9.81 it jumps to -16, keeping its other coordinates and
  // its velocity.
  if (at.x <= kRightFar) return;
  at.x = kRightRestart;
  transform().SetLocalPosition(at);
}

void BoatMover::MoveDown() {
  engine::Vec3 at = transform().localPosition();
  if (at.y >= kDownFar) return;
  at.y = kDownRestart;
  transform().SetLocalPosition(at);
}
