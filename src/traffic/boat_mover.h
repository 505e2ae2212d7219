#pragma once
// A boat drifting across a river, again and again. It makes vehicles crash
// only if its object also carries a CrashStatic.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

class BoatMover : public engine::Component {
 public:
  std::string direction = "right";  // "right" or "down"; anything else stands still
  engine::RigidBody* body = nullptr;

  void Start() override;
  void Update() override;
  void MoveRight();
  void MoveDown();
};
