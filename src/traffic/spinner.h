#pragma once
// An obstacle that keeps turning; gentler after a lost run. It makes vehicles
// crash only if its object also carries a CrashStatic.
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

class Spinner : public engine::Component {
 public:
  engine::RigidBody* body = nullptr;

  void Update() override;
};
