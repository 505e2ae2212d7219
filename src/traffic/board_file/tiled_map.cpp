/*
 * Turns the text of a Tiled JSON map into a TiledMap, or refuses it with a list of problems.
 * ParseTiledMap checks size and nesting before the parser runs, then reads the map's own fields
 * and properties, the tilesets and at last the layers, since tile objects look up their images in
 * the tilesets. Fields wraps a JSON object and hands back a fallback while filing a problem, so
 * one pass can report many mistakes. A single new problem is enough to return no map.
 */
#include "traffic/board_file/tiled_map.h"

#include <cmath>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Tiled stores flip marks in the top four bits of a gid; the bits below are the tile number.
constexpr std::uint32_t kFlipX = 0x80000000u;
constexpr std::uint32_t kOtherFlips = 0x70000000u;  // vertical, diagonal, hexagonal turn

// Nesting is checked before parsing, so no input can make the parser dig deep.
bool NestingWithin(std::string_view text, int limit) {
  // Brackets inside strings are text and do not count, so the scan has to follow quotes and
  // backslash escapes. With a limit of 2, [[1],[2]] passes and [[[1]]] fails at its third bracket.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// Reads fields of one JSON object and files a problem for each wrong one.
class Fields {
 public:
  // Keeps references to the node, file name and problem list, so a Fields must not outlive them;
  // the label is its own copy.
  Fields(const json& node, const std::string& file, std::string label, BoardProblems& problems)
      : node_(node), file_(file), label_(std::move(label)), problems_(problems) {}

  void Fail(const std::string& rule) const { problems_.push_back({file_, label_, rule}); }
  bool Has(const char* key) const { return node_.contains(key); }

  double Number(const char* key, double fallback, double low, double high) const {
    // A missing field is no problem here, and the fallback is not checked against the range.
    // Callers pass one outside it, such as 0 for a size of at least 1, to recognise a field that
    // was absent or wrong.
    if (!Has(key)) return fallback;
    const json& value = node_.at(key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < low ||
        value.get<double>() > high) {
      Fail(std::string(key) + " must be a number from " + Text(low) + " to " + Text(high));
      return fallback;
    }
    return value.get<double>();
  }
  long long Integer(const char* key, long long fallback, long long low, long long high) const {
    if (!Has(key)) return fallback;
    const json& value = node_.at(key);
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
      Fail(std::string(key) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high));
      return fallback;
    }
    return value.get<long long>();
  }
  bool Flag(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    if (!node_.at(key).is_boolean()) {
      Fail(std::string(key) + " must be true or false");
      return fallback;
    }
    return node_.at(key).get<bool>();
  }
  std::string String(const char* key) const {
    if (!Has(key)) return {};
    const json& value = node_.at(key);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > TiledLimits::kMaxText) {
      Fail(std::string(key) + " must be a text of at most " + std::to_string(TiledLimits::kMaxText) +
           " characters");
      return {};
    }
    return value.get<std::string>();
  }
  // Tiled writes colours as "#RRGGBB" or, with alpha, "#AARRGGBB".
  std::optional<engine::Color> Color(const char* key) const {
    if (!Has(key)) return std::nullopt;
    const json& value = node_.at(key);
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    // The length is tested first, so text[0] exists, and the digit check leaves std::stoul nothing
    // to throw on.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
      Fail(std::string(key) + " must be a colour, #RRGGBB or #AARRGGBB");
      return std::nullopt;
    }
    const unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
    // For #80FF0000, shift 24 gives alpha 128 / 255, about 0.5, shift 16 gives red 1, and green
    // and blue are 0. The short form has no alpha digits and is opaque.
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    return engine::Color{channel(16), channel(8), channel(0), text.size() == 9 ? channel(24) : 1.0f};
  }
  // An array field, or null (and a problem) when it is not one or too long.
  const json* Array(const char* key, std::size_t limit) const {
    if (!Has(key)) return nullptr;
    const json& value = node_.at(key);
    if (!value.is_array() || value.size() > limit) {
      Fail(std::string(key) + " must be a list of at most " + std::to_string(limit) + " entries");
      return nullptr;
    }
    return &value;
  }

 private:
  static std::string Text(double value) {
    std::string text = std::to_string(value);
    // Shortens numbers for messages: 0.500000 becomes 0.5, and 8192.000000 becomes 8192 once its
    // point goes too. The point stops the trimming, so the zeros of 100000 stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  const json& node_;
  const std::string& file_;
  std::string label_;
  BoardProblems& problems_;
};

// Returns the properties that passed; a bad entry files a problem and is skipped, and the rest are
// still read. Without a properties field the list is empty.
std::vector<TiledProperty> ReadProperties(const Fields& owner, const std::string& file, const std::string& label,
                                          BoardProblems& problems) {
  std::vector<TiledProperty> out;
  const json* list = owner.Array("properties", TiledLimits::kMaxProperties);
  if (!list) return out;
  std::set<std::string> seen;
  for (const json& entry : *list) {
    if (!entry.is_object()) {
      owner.Fail("every property must be an object with name, type and value");
      continue;
    }
    Fields fields(entry, file, label, problems);
    TiledProperty property;
    property.name = fields.String("name");
    const std::string type = fields.String("type");
    const std::string prefix = "property \"" + property.name + "\" ";
    if (property.name.empty()) {
      owner.Fail("a property has no name");
      continue;
    }
    if (!seen.insert(property.name).second) {
      owner.Fail(prefix + "is set twice");
      continue;
    }
    if (!entry.contains("value")) {
      owner.Fail(prefix + "has no value");
      continue;
    }
    const json& value = entry.at("value");
    bool fits = false;
    if (type == "bool") {
      property.type = TiledProperty::Type::Bool;
      // The comma expression stores the flag and then yields true, so a value of false still
      // counts as fitting; && keeps get<bool>() from running on another type.
      fits = value.is_boolean() && ((property.flag = value.get<bool>()), true);
    } else if (type == "int" || type == "object") {
      property.type = type == "int" ? TiledProperty::Type::Int : TiledProperty::Type::Object;
      // The bound lets the number fit a 32-bit int later. Object ids must not be negative, but 0
      // is allowed and means no object.
      fits = value.is_number_integer() && std::llabs(value.get<long long>()) <= 2147483647LL &&
             (type == "int" || value.get<long long>() >= 0);
      if (fits) property.number = static_cast<double>(value.get<long long>());
    } else if (type == "float") {
      property.type = TiledProperty::Type::Float;
      fits = value.is_number() && std::isfinite(value.get<double>()) &&
             std::fabs(value.get<double>()) <= 1e6;
      if (fits) property.number = value.get<double>();
    } else if (type == "string" || type.empty()) {
      property.type = TiledProperty::Type::String;
      fits = value.is_string() && value.get_ref<const std::string&>().size() <= TiledLimits::kMaxText;
      if (fits) property.text = value.get<std::string>();
    } else {
      owner.Fail(prefix + "has type \"" + type + "\"; boards use bool, int, float, string and object");
      continue;
    }
    if (!fits) {
      owner.Fail(prefix + "holds a value that is not a valid " + (type.empty() ? "string" : type));
      continue;
    }
    out.push_back(std::move(property));
  }
  return out;
}

// art/boat.png gives boat; the folder is dropped, so images of the same name in different folders
// share one sprite name.
std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

void ReadTilesets(const Fields& map, const std::string& file, TiledMap& out, BoardProblems& problems) {
  const json* tilesets = map.Array("tilesets", 8);
  if (!tilesets) return;
  for (const json& tileset : *tilesets) {
    if (!tileset.is_object()) {
      map.Fail("every tileset must be an object");
      continue;
    }
    Fields fields(tileset, file, "tileset", problems);
    if (fields.Has("source")) {
      fields.Fail("external tilesets are not read; embed the tileset in the map");
      continue;
    }
    const long long first = fields.Integer("firstgid", 0, 1, 1 << 20);
    const json* tiles = fields.Array("tiles", TiledLimits::kMaxTiles);
    if (first == 0 || !tiles) {
      fields.Fail("a tileset needs a firstgid and a list of image tiles");
      continue;
    }
    for (const json& tile : *tiles) {
      if (!tile.is_object()) continue;
      Fields tileFields(tile, file, "tileset tile", problems);
      const long long id = tileFields.Integer("id", -1, 0, TiledLimits::kMaxTiles);
      const std::string image = tileFields.String("image");
      TiledTile entry{Stem(image), tileFields.Number("imagewidth", 0, 1, 8192),
                      tileFields.Number("imageheight", 0, 1, 8192)};
      // The fallbacks -1 and 0 lie outside the allowed ranges, so this also catches fields that
      // were absent or refused above.
      if (id < 0 || entry.sprite.empty() || entry.width <= 0 || entry.height <= 0) {
        tileFields.Fail("every tile needs an id, an image and its pixel size");
        continue;
      }
      // A tile's gid is the tileset's first gid plus its own id: firstgid 5 and id 2 give 7. If
      // two tiles reach the same gid, the later one replaces the earlier.
      out.tiles[static_cast<std::uint32_t>(first + id)] = entry;
    }
  }
}

void ReadObject(const json& node, const std::string& file, const TiledMap& map, std::set<int>& ids,
                TiledLayer& layer, BoardProblems& problems) {
  const std::string layerLabel = "layer \"" + layer.name + "\"";
  if (!node.is_object()) {
    problems.push_back({file, layerLabel, "every object must be a JSON object"});
    return;
  }
  TiledObject object;
  Fields probe(node, file, layerLabel, problems);
  object.id = static_cast<int>(probe.Integer("id", 0, 1, 1 << 30));
  object.name = probe.String("name");
  const std::string label = object.Label();
  Fields fields(node, file, label, problems);
  if (object.id == 0) {
    fields.Fail("an object needs a positive id");
    return;
  }
  // The set spans all layers. A repeated id is reported, but reading goes on so that the object's
  // other problems are found too.
  if (!ids.insert(object.id).second) fields.Fail("the id is used by another object");
  object.cls = fields.Has("class") ? fields.String("class") : fields.String("type");
  const double far = TiledLimits::kMaxCoordinate;
  object.x = fields.Number("x", 0, -far, far);
  object.y = fields.Number("y", 0, -far, far);
  object.width = fields.Number("width", 0, 0, far);
  object.height = fields.Number("height", 0, 0, far);
  object.rotation = fields.Number("rotation", 0, -360, 360);
  object.point = fields.Flag("point", false);
  object.visible = fields.Flag("visible", true);
  // A plain false is tolerated; any other value under these keys, whatever its type, marks a kind
  // of object that boards do not use.
  for (const char* shape : {"ellipse", "polygon", "polyline", "text", "template"})
    if (fields.Has(shape) && !(node.at(shape).is_boolean() && !node.at(shape).get<bool>()))
      fields.Fail(std::string("\"") + shape + "\" objects are not read; use points, rectangles and tile objects");
  // The range covers all 32 bits because the flip marks sit above the tile number: 0x80000005 sets
  // flipX and leaves gid 5.
  const auto gid = static_cast<std::uint32_t>(fields.Integer("gid", 0, 0, 0xFFFFFFFFLL));
  if (gid & kOtherFlips) fields.Fail("tile objects may be flipped horizontally only");
  object.flipX = (gid & kFlipX) != 0;
  object.gid = gid & ~(kFlipX | kOtherFlips);
  // Tests the raw gid, so flip bits with tile number 0 are refused as well: firstgid is at least
  // 1, so no tile is stored under 0.
  if (gid != 0 && !map.tiles.count(object.gid)) fields.Fail("the tile object's image is not in the map's tileset");
  object.properties = ReadProperties(fields, file, label, problems);
  layer.objects.push_back(std::move(object));
}

void ReadLayers(const Fields& mapFields, const std::string& file, TiledMap& out, BoardProblems& problems) {
  const json* layers = mapFields.Array("layers", TiledLimits::kMaxLayers);
  if (!layers) {
    mapFields.Fail("a board needs a list of object layers");
    return;
  }
  std::set<int> ids;
  std::size_t objectCount = 0;
  for (const json& node : *layers) {
    if (!node.is_object()) {
      mapFields.Fail("every layer must be a JSON object");
      continue;
    }
    TiledLayer layer;
    Fields probe(node, file, "map", problems);
    layer.name = probe.String("name");
    Fields fields(node, file, "layer \"" + layer.name + "\"", problems);
    if (fields.String("type") != "objectgroup") {
      fields.Fail("only object layers are read; put art in tile objects");
      continue;
    }
    layer.offsetX = fields.Number("offsetx", 0, -TiledLimits::kMaxCoordinate, TiledLimits::kMaxCoordinate);
    layer.offsetY = fields.Number("offsety", 0, -TiledLimits::kMaxCoordinate, TiledLimits::kMaxCoordinate);
    layer.visible = fields.Flag("visible", true);
    if (const json* objects = fields.Array("objects", TiledLimits::kMaxObjects)) {
      objectCount += objects->size();
      // Array() limits each layer alone; this sum limits the map. Two layers of 600 objects each
      // pass the first check, and the second one ends the reading here.
      if (objectCount > TiledLimits::kMaxObjects) {
        mapFields.Fail("a board holds at most " + std::to_string(TiledLimits::kMaxObjects) + " objects");
        return;
      }
      for (const json& object : *objects) ReadObject(object, file, out, ids, layer, problems);
    }
    out.layers.push_back(std::move(layer));
  }
}

}  // namespace

std::string TiledObject::Label() const { return "object " + std::to_string(id) + " \"" + name + "\""; }

// The pointer leads into a layer's vector, so adding or removing objects there can invalidate it.
// Parsed ids start at 1, so looking up 0 in a parsed map gives null.
const TiledObject* TiledMap::FindObject(int id) const {
  for (const TiledLayer& layer : layers)
    for (const TiledObject& object : layer.objects)
      if (object.id == id) return &object;
  return nullptr;
}

std::optional<TiledMap> ParseTiledMap(std::string_view text, const std::string& file, BoardProblems& problems) {
  // The list may already hold problems when it comes in, so success is judged by growth from this
  // count, not by an empty list.
  const std::size_t before = problems.size();
  if (text.size() > TiledLimits::kMaxBytes) {
    problems.push_back({file, "map", "the file is larger than " + std::to_string(TiledLimits::kMaxBytes) + " bytes"});
    return std::nullopt;
  }
  if (!NestingWithin(text, TiledLimits::kMaxDepth)) {
    problems.push_back({file, "map", "the JSON nests deeper than " + std::to_string(TiledLimits::kMaxDepth) + " levels"});
    return std::nullopt;
  }
  // The last argument turns exceptions off: broken text yields a discarded value, tested next.
  // root must stay alive while the readers below refer into it.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problems.push_back({file, "map", "the file is not a JSON object"});
    return std::nullopt;
  }
  Fields fields(root, file, "map", problems);
  if (fields.String("orientation") != "orthogonal") fields.Fail("the map must be orthogonal");
  if (fields.Flag("infinite", false)) fields.Fail("the map must not be infinite");
  TiledMap map;
  // Width 54 and tilewidth 10 give 540 pixels. An absent or refused factor is 0, which makes the
  // product 0 and trips the check below.
  map.widthPx = static_cast<double>(fields.Integer("width", 0, 1, 1000) * fields.Integer("tilewidth", 0, 1, 1000));
  map.heightPx = static_cast<double>(fields.Integer("height", 0, 1, 1000) * fields.Integer("tileheight", 0, 1, 1000));
  if (map.widthPx <= 0 || map.heightPx <= 0) fields.Fail("the map needs a width, height, tilewidth and tileheight");
  map.backgroundColor = fields.Color("backgroundcolor");
  map.properties = ReadProperties(fields, file, "map", problems);
  ReadTilesets(fields, file, map, problems);
  ReadLayers(fields, file, map, problems);
  if (problems.size() != before) return std::nullopt;
  return map;
}
