#pragma once
// One or more polygon paths in the object's units (a sprite's physics shape).
// Paths may be concave; each must be simple (no self-crossing) and wind
// either way. Paths with fewer than three points make no shape.
#include <cstddef>

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  using Path = std::vector<Vec2>;

  std::size_t pathCount() const { return paths_.size(); }
  // Grows with empty paths or drops paths from the end.
  void SetPathCount(std::size_t count);
  const Path& GetPath(std::size_t index) const { return paths_.at(index); }
  void SetPath(std::size_t index, Path points);

  void Outlines(std::vector<std::vector<Vec2>>& out) const override;

 protected:
  bool OutlineChanged() const override { return version_ != builtVersion_ || offset != builtOffset_; }
  void OutlineBuilt() override {
    builtVersion_ = version_;
    builtOffset_ = offset;
  }

 private:
  std::vector<Path> paths_;
  unsigned version_ = 1, builtVersion_ = 0;
  Vec2 builtOffset_;
};

}  // namespace engine
