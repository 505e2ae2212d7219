#pragma once
// An axis-aligned box in the object's units, centred on offset. Buttons use
// it for their size; rigid bodies collide with it.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset;
  bool isTrigger = false;
};

}  // namespace engine
