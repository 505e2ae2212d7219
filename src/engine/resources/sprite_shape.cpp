/*
 * Turns a sprite's shape file into convex polygons centred on its picture. SpritePhysicsShape
 * converts the JSON corners using the picture's size and checks each path before keeping it, so
 * one bad path fails the whole shape. CachedSpritePhysicsShape puts a process-wide map in front of
 * it, which ForgetSpriteShapes empties.
 */
#include "engine/resources/sprite_shape.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/graphic.h"

namespace engine {
namespace {

// The sign tells which way a, b, c bends at b, and 0 means no bend: (0,0), (1,0), (1,1) gives 1*1
// - 0*0 = 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

// Every turn the same way round, none straight back; collinear corners pass.
bool IsConvex(const ShapePath& path) {
  int sign = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float turn = Cross(path[i], path[(i + 1) % path.size()], path[(i + 2) % path.size()]);
    if (turn == 0) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // Still 0 when the corners all lie on one line, which encloses no area and is refused.
  return sign != 0;
}

// By shape file path, so engines over different roots never share a shape.
std::map<std::string, std::vector<ShapePath>, std::less<>>& Shapes() {
  static std::map<std::string, std::vector<ShapePath>, std::less<>> shapes;
  return shapes;
}

}  // namespace

std::vector<ShapePath> SpritePhysicsShape(const Resources& resources, std::string_view sprite) {
  const std::string name = std::string(sprite) + "_shape";
  const Vec2 size = SpritePixelSize(resources, sprite);
  const auto json = nlohmann::json::parse(resources.ReadText(name));
  std::vector<ShapePath> paths;
  for (const auto& corners : json.at("paths")) {
    ShapePath path;
    for (const auto& corner : corners) {
      const float x = corner.at(0).get<float>(), y = corner.at(1).get<float>();
      // In a 100 by 60 picture the corner (0, 0) becomes (-50, 30) before scaling to units.
      path.push_back({(x - size.x / 2) * Image::kUnitsPerPixel, (size.y / 2 - y) * Image::kUnitsPerPixel});
    }
    const std::string which = name + " path " + std::to_string(paths.size());
    if (path.size() < 3 || path.size() > kMaxShapeCorners)
      throw BadShape(which + " has " + std::to_string(path.size()) + " corners");
    if (!IsConvex(path)) throw BadShape(which + " is not convex");
    paths.push_back(std::move(path));
  }
  return paths;
}

const std::vector<ShapePath>& CachedSpritePhysicsShape(const Resources& resources, std::string_view sprite) {
  auto& cache = Shapes();
  const std::string path = resources.Path(std::string(sprite) + "_shape").string();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // The shape is built before anything is inserted, so a throw caches nothing. Map entries do not
  // move, so the returned reference holds until ForgetSpriteShapes.
  return cache.emplace(path, SpritePhysicsShape(resources, sprite)).first->second;
}

void ForgetSpriteShapes() { Shapes().clear(); }

}  // namespace engine
