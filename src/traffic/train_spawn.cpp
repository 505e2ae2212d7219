/*
 * Moves a train by setting its body's velocity in Start and then watching its local position on
 * each update. Beyond the far bound the Move method for its direction puts it back at the restart
 * point and re-arms the warning. Once it passes the warning point, Warn flashes the board's
 * arrows, once per pass. The ramp is read only in Start, so later changes to it leave the train's
 * speed alone.
 */
#include "traffic/train_spawn.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "traffic/board_base.h"
#include "traffic/car_flash.h"
#include "traffic/car_manager.h"
#include "traffic/easier_after_loss.h"

namespace {

constexpr float kBaseSpeed = 1.2f;
// Local coordinates: sideways trains restart at ∓kSideRestart and wrap past ±kSideFar.
constexpr float kSideFar = 30.81f;
constexpr float kSideRestart = 14.85f;
constexpr float kSideWarn = 11;
constexpr float kUpFar = 19;
constexpr float kUpRestart = -29;
constexpr float kUpWarn = -16;
// After a loss the gap between passes grows by this much.
constexpr float kEasierExtra = 15;

float FarExtra() { return EasierAfterLoss() ? kEasierExtra : 0; }

}  // namespace

void TrainSpawn::Start() {
  board = BoardBase::Holding(gameObject());
  if (direction.empty()) return;
  // A train without a board or manager runs at the base speed plus its own speedMod.
  const float ramp = board && board->carManager ? board->carManager->speedIncrementer : 0;
  const float speed = ramp + kBaseSpeed + speedMod;
  if (direction == "right") body->SetVelocity({speed, 0});
  else if (direction == "left") body->SetVelocity({-speed, 0});
  else if (direction == "up") body->SetVelocity({0, speed});
}

void TrainSpawn::Update() {
  if (direction == "right") MoveRight();
  else if (direction == "left") MoveLeft();
  else if (direction == "up") MoveUp();
}

void TrainSpawn::MoveRight() {
  engine::Vec3 at = transform().localPosition();
  // Normally wraps at 30.81; after a loss at 45.81, so the train stays away longer while its speed
  // is unchanged.
  if (at.x > kSideFar + FarExtra()) {
    canFlash = true;
    at.x = -kSideRestart;
    transform().SetLocalPosition(at);
  }
  // Holds for the rest of the pass, and canFlash limits it to one flash. A train just put back at
  // -14.85 is still short of -11 and does not warn yet.
  if (at.x > -kSideWarn) Warn(&BoardBase::FlashDanger);
}

void TrainSpawn::MoveLeft() {
  engine::Vec3 at = transform().localPosition();
  if (at.x < -(kSideFar + FarExtra())) {
    canFlash = true;
    at.x = kSideRestart;
    transform().SetLocalPosition(at);
  }
  if (at.x < kSideWarn) Warn(danger2 ? &BoardBase::FlashDanger2 : &BoardBase::FlashDanger);
}

// Runs from -29 to 19 and warns at -16, 13 units after the restart.
void TrainSpawn::MoveUp() {
  engine::Vec3 at = transform().localPosition();
  if (at.y > kUpFar + FarExtra()) {
    canFlash = true;
    at.y = kUpRestart;
    transform().SetLocalPosition(at);
  }
  if (at.y > kUpWarn) Warn(&BoardBase::FlashDanger);
}

void TrainSpawn::MoveCircle() {}

void TrainSpawn::Flash() {
  if (flashOverlay) FlashOverlay(gameObject(), *flashOverlay);
}

// The caller picks which arrows flash. The pass counts as warned even when there is no board.
void TrainSpawn::Warn(void (BoardBase::*flash)()) {
  if (!canFlash || neverFlash) return;
  canFlash = false;
  if (board) (board->*flash)();
}
