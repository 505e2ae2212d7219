#pragma once
// A sprite's physics shape: convex paths kept beside the picture as the
// resource sprite + "_shape" ({"paths": [[[x, y], ...], ...]} in the
// picture's pixels, origin top-left, y down). Returned in the sprite's local
// units as it is drawn at its natural size: origin at the picture's centre,
// y up, Image::kUnitsPerPixel per pixel, so a collider can take the paths as
// they are.
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Resources;

// The most corners a physics polygon may have.
inline constexpr std::size_t kMaxShapeCorners = 8;

class BadShape : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using ShapePath = std::vector<Vec2>;

// Throws MissingResource when the sprite or its shape is missing, BadShape
// (naming the resource) for a path with fewer than 3 or more than
// kMaxShapeCorners corners or that is not convex.
std::vector<ShapePath> SpritePhysicsShape(const Resources& resources, std::string_view sprite);

// The same, read once per shape file: a pool re-dresses its vehicles on every send.
const std::vector<ShapePath>& CachedSpritePhysicsShape(const Resources& resources, std::string_view sprite);
// Empties that cache (engine::ResetCaches).
void ForgetSpriteShapes();

}  // namespace engine
