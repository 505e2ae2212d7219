#pragma once
// The subset of the Tiled editor's JSON map format that boards use:
// orthogonal maps of object layers; objects with name, class, position, size,
// rotation and custom properties; tile objects drawn from an embedded
// image-collection tileset. Coordinates stay in Tiled pixels (y down) here;
// board_units.h converts them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "traffic/board_file/board_problem.h"

struct TiledProperty {
  enum class Type { Bool, Int, Float, String, Object };
  std::string name;
  Type type = Type::String;
  bool flag = false;
  double number = 0;    // int, float, and the object id of an object property (0: none)
  std::string text;
};

struct TiledObject {
  int id = 0;
  std::string name;
  std::string cls;  // Tiled's "type" (or "class")
  double x = 0, y = 0, width = 0, height = 0, rotation = 0;  // pixels; degrees clockwise
  bool point = false;
  bool visible = true;  // an invisible object starts inactive
  std::uint32_t gid = 0;  // a tile object's tile, flip bits removed; 0 for shapes
  bool flipX = false;
  std::vector<TiledProperty> properties;

  // How the object is named in a refusal.
  std::string Label() const;
};

struct TiledLayer {
  std::string name;
  double offsetX = 0, offsetY = 0;
  bool visible = true;
  std::vector<TiledObject> objects;
};

struct TiledTile {
  std::string sprite;  // the image's file stem, the sprite's resource name
  double width = 0, height = 0;  // image pixels
};

struct TiledMap {
  double widthPx = 0, heightPx = 0;
  std::optional<engine::Color> backgroundColor;  // Tiled's colour behind the map, when set
  std::vector<TiledProperty> properties;
  std::vector<TiledLayer> layers;
  std::map<std::uint32_t, TiledTile> tiles;  // by gid

  const TiledObject* FindObject(int id) const;
};

// Limits on outside input; a file beyond them is refused, never half-read.
struct TiledLimits {
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr int kMaxDepth = 16;
  static constexpr std::size_t kMaxLayers = 32;
  static constexpr std::size_t kMaxObjects = 1000;
  static constexpr std::size_t kMaxProperties = 64;
  static constexpr std::size_t kMaxTiles = 256;
  static constexpr std::size_t kMaxText = 256;
  static constexpr double kMaxCoordinate = 100000;
};

// Reads the map, or says why not in problems (then the result is empty).
std::optional<TiledMap> ParseTiledMap(std::string_view text, const std::string& file, BoardProblems& problems);
