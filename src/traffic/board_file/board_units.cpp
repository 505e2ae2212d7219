#include "traffic/board_file/board_units.h"

#include <cmath>

namespace board_units {

engine::Vec2 ObjectCentre(const TiledMap& map, const TiledLayer& layer, const TiledObject& object) {
  // Rectangles turn about their top-left corner and tile objects about their
  // bottom-left one, in Tiled's y-down frame.
  double dx = 0, dy = 0;
  if (!object.point) {
    dx = object.width / 2;
    dy = object.gid ? -object.height / 2 : object.height / 2;
  }
  const double radians = object.rotation * 3.14159265358979323846 / 180;
  const double px = object.x + layer.offsetX + dx * std::cos(radians) - dy * std::sin(radians);
  const double py = object.y + layer.offsetY + dx * std::sin(radians) + dy * std::cos(radians);
  return {ToUnits(px - map.widthPx / 2), ToUnits(map.heightPx / 2 - py)};
}

}  // namespace board_units
