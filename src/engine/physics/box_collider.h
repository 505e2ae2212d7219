#pragma once
// An axis-aligned box in the object's units, centred on offset. Buttons use
// its size for their hit area; rigid bodies collide with it.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};  // the object's units; a zero side makes no shape

  void Outlines(std::vector<std::vector<Vec2>>& out) const override;

 protected:
  bool OutlineChanged() const override { return size != builtSize_ || offset != builtOffset_; }
  void OutlineBuilt() override {
    builtSize_ = size;
    builtOffset_ = offset;
  }

 private:
  Vec2 builtSize_{-1, -1}, builtOffset_;
};

}  // namespace engine
