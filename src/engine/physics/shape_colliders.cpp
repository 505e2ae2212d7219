/*
 * Turns box and polygon settings into outlines, appended to the caller's list and shifted by
 * offset; each edit of the paths raises version_, by which the polygon knows its built outline is
 * stale.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"

namespace engine {

void BoxCollider::Outlines(std::vector<std::vector<Vec2>>& out) const {
  const Vec2 half = size * 0.5f;
  out.push_back({offset + Vec2{-half.x, -half.y}, offset + Vec2{half.x, -half.y}, offset + Vec2{half.x, half.y},
                 offset + Vec2{-half.x, half.y}});
}

void PolygonCollider::SetPathCount(std::size_t count) {
  paths_.resize(count);
  ++version_;
}

void PolygonCollider::SetPath(std::size_t index, Path points) {
  // A bad index throws here, before the version changes.
  paths_.at(index) = std::move(points);
  ++version_;
}

void PolygonCollider::Outlines(std::vector<std::vector<Vec2>>& out) const {
  for (const Path& path : paths_) {
    std::vector<Vec2>& shifted = out.emplace_back();
    for (Vec2 point : path) shifted.push_back(point + offset);
  }
}

}  // namespace engine
