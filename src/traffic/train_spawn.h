#pragma once
// A train that crosses the board again and again along one axis, blinking
// the board's danger arrows before each pass. Vehicles that touch it crash.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class RigidBody;
}  // namespace engine

class BoardBase;

class TrainSpawn : public engine::Component {
 public:
  engine::RigidBody* body = nullptr;
  bool canFlash = true;  // re-armed at every wrap
  bool neverFlash = false;
  std::string direction = "right";  // "right", "left" or "up"; anything else stands still
  bool danger2 = false;  // a "left" train blinks DangerArrow2
  float speedMod = 0;
  // The white overlay of the train's picture; the engine has no flash material.
  engine::Image* flashOverlay = nullptr;

  void Start() override;
  void Update() override;
  void MoveRight();
  void MoveLeft();
  void MoveUp();
  void MoveCircle();
  void Flash();

 private:
  void Warn(void (BoardBase::*flash)());

  BoardBase* board = nullptr;  // the board the train crosses, found at Start
};
