#pragma once
// Tiled pixels to world units, the one place they meet: 100 pixels are one
// world unit, Tiled's y axis points down and the world's up, and the map's
// centre is the board's origin. A 540 × 960 pixel map is the camera's
// 5.4 × 9.6 units. Tiled rotations are degrees clockwise; the world's are
// counter-clockwise.
#include "engine/core/math.h"
#include "engine/scene/graphic.h"
#include "traffic/board_file/tiled_map.h"

namespace board_units {

inline constexpr double kPixelsPerUnit = 100;

// The world position of the object's anchor point: a point, the centre of a
// rectangle, the centre of a tile object's image.
engine::Vec2 ObjectCentre(const TiledMap& map, const TiledLayer& layer, const TiledObject& object);
inline float WorldDegrees(const TiledObject& object) { return static_cast<float>(-object.rotation); }
inline float ToUnits(double pixels) { return static_cast<float>(pixels / kPixelsPerUnit); }
// Scale that makes a sprite drawn at Image::kUnitsPerPixel cover `shownPixels` of a map.
inline float SpriteScale(double shownPixels, double imagePixels) {
  return static_cast<float>(shownPixels / kPixelsPerUnit / (imagePixels * engine::Image::kUnitsPerPixel));
}

}  // namespace board_units
