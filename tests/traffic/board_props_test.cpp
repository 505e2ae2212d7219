// The props drawn in every road picture (its "props" group) stay off whatever the board's map says
// vehicles, trains, boats and hazards use, off the logo and off the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "traffic/board_file/tiled_map.h"

namespace {

constexpr double kLaneHalfWidth = 25;  // a lane is 0.5 units wide, 100 px a unit
constexpr double kHudBottom = 168;     // the score plate's lower edge, in picture pixels
constexpr double kFar = 1e6;

struct Box {
  double x0, y0, x1, y1;
  bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The ground something uses on the board: a box, a band along a lane's centre line, or the disc a
// spinner sweeps.
struct KeepOut {
  std::string what;
  std::optional<Box> box;
  double ox = 0, oy = 0, dx = 0, dy = 0;  // a lane: a point and its travel
  double radius = 0;                      // a disc about (ox, oy)

  bool Meets(const Box& b) const {
    if (box) return box->Meets(b);
    if (radius > 0) {
      const double nx = std::clamp(ox, b.x0, b.x1) - ox, ny = std::clamp(oy, b.y0, b.y1) - oy;
      return nx * nx + ny * ny < radius * radius;
    }
    double low = kFar, high = -kFar;  // the box's corners across the lane
    for (double x : {b.x0, b.x1})
      for (double y : {b.y0, b.y1}) {
        const double across = (x - ox) * -dy + (y - oy) * dx;
        low = std::min(low, across);
        high = std::max(high, across);
      }
    return low < kLaneHalfWidth && high > -kLaneHalfWidth;
  }
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Tiled turns an object clockwise about (x, y), the top-left corner of a shape and the bottom-left of a tile.
Box ObjectBox(const TiledObject& o) {
  const double top = o.gid != 0 ? -o.height : 0;
  const double c = std::cos(Radians(o.rotation)), s = std::sin(Radians(o.rotation));
  Box b{kFar, kFar, -kFar, -kFar};
  for (double x : {0.0, o.width})
    for (double y : {top, top + o.height}) {
      const double px = o.x + x * c - y * s, py = o.y + x * s + y * c;
      b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
    }
  return b;
}

std::vector<KeepOut> KeepOuts(const TiledMap& map) {
  std::vector<KeepOut> out{{"the HUD", Box{-kFar, -kFar, kFar, kHudBottom}}};
  for (const TiledLayer& layer : map.layers) {
    if (layer.name == "road") continue;  // the picture itself
    for (const TiledObject& o : layer.objects) {
      const Box b = ObjectBox(o);
      const std::string what = o.Label();
      if (o.cls == "WeatherEffect") continue;
      if (o.cls == "CarSpawn") {
        out.push_back({what, std::nullopt, o.x, o.y, std::cos(Radians(o.rotation)), std::sin(Radians(o.rotation))});
      } else if (o.cls == "TrainSpawn" || o.cls == "BoatMover") {  // they cross the whole board
        out.push_back({what, Box{-kFar, b.y0, kFar, b.y1}});
      } else if (o.cls == "Spinner") {
        KeepOut sweep{what, std::nullopt, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
        sweep.radius = o.width / 2;
        out.push_back(sweep);
      } else if (o.cls == "GoalLine") {  // scoring vehicles drive through it from the whole board
        out.push_back({what, o.width > o.height ? Box{b.x0, -kFar, b.x1, kFar} : Box{-kFar, b.y0, kFar, b.y1}});
      } else {
        out.push_back({what, b});
      }
    }
  }
  return out;
}

std::map<std::string, double> Attributes(const std::string& tag) {
  static const std::regex attribute(R"(([\w-]+)="([^"]*)\")");
  std::map<std::string, double> out;
  for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = std::atof((*it)[2].str().c_str());
  return out;
}

struct Shape {
  std::string tag;
  Box bounds;
};

// The bounds of every shape in the picture's "props" group; a shape the checker cannot read fails.
std::vector<Shape> PropShapes(const std::string& svg) {
  const auto start = svg.find("<g id=\"props\">");
  if (start == std::string::npos) return {};
  const std::string group = svg.substr(start, svg.find("</g>", start) - start);
  static const std::regex element(R"(<(\w+)\s[^>]*/>)");
  static const std::regex points(R"((-?[\d.]+),(-?[\d.]+))");
  std::vector<Shape> out;
  for (auto it = std::sregex_iterator(group.begin(), group.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string tag = (*it)[0], kind = (*it)[1];
    auto a = Attributes(tag);
    Box b{kFar, kFar, -kFar, -kFar};
    if (kind == "rect") {
      b = {a["x"], a["y"], a["x"] + a["width"], a["y"] + a["height"]};
    } else if (kind == "circle") {
      b = {a["cx"] - a["r"], a["cy"] - a["r"], a["cx"] + a["r"], a["cy"] + a["r"]};
    } else if (kind == "ellipse") {
      b = {a["cx"] - a["rx"], a["cy"] - a["ry"], a["cx"] + a["rx"], a["cy"] + a["ry"]};
    } else if (kind == "line") {
      const double pad = a["stroke-width"] / 2;
      b = {std::min(a["x1"], a["x2"]) - pad, std::min(a["y1"], a["y2"]) - pad, std::max(a["x1"], a["x2"]) + pad,
           std::max(a["y1"], a["y2"]) + pad};
    } else if (kind == "polygon") {
      const std::string list = tag.substr(tag.find("points="));
      for (auto p = std::sregex_iterator(list.begin(), list.end(), points); p != std::sregex_iterator(); ++p) {
        const double x = std::stod((*p)[1]), y = std::stod((*p)[2]);
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
      }
    } else {
      ADD_FAILURE() << "a prop shape the checker cannot bound: " << tag;
      continue;
    }
    out.push_back({tag, b});
  }
  return out;
}

// Each prop shape that meets a keep-out, with what it meets.
std::vector<std::string> Overlaps(const std::string& svg, const TiledMap& map) {
  std::vector<std::string> out;
  const auto keepOuts = KeepOuts(map);
  for (const Shape& shape : PropShapes(svg))
    for (const KeepOut& k : keepOuts)
      if (k.Meets(shape.bounds)) out.push_back(shape.tag + " meets " + k.what);
  return out;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TiledMap ParseMap(const std::string& text, const std::string& file) {
  BoardProblems problems;
  auto map = ParseTiledMap(text, file, problems);
  EXPECT_TRUE(map.has_value()) << file;
  return map.value_or(TiledMap{});
}

// A street north at x 270, a spinner at (270, 600), a train's rails at y 300..346 and a logo sign.
const char* kSmallMap = R"({"width": 27, "height": 48, "tilewidth": 20, "tileheight": 20, "orientation": "orthogonal",
  "tilesets": [{"firstgid": 1, "name": "t", "tilecount": 1, "tiles": [{"id": 0, "image": "../sprites/x.svg",
    "imagewidth": 10, "imageheight": 10}]}],
  "layers": [{"type": "objectgroup", "name": "lanes", "objects": [
    {"id": 1, "name": "lane_up", "type": "CarSpawn", "x": 270, "y": 1010, "rotation": -90, "point": true},
    {"id": 2, "name": "spinner0", "type": "Spinner", "gid": 1, "x": 158, "y": 613, "width": 224, "height": 26},
    {"id": 3, "name": "train0", "type": "TrainSpawn", "gid": 1, "x": -1500, "y": 346, "width": 700, "height": 46},
    {"id": 4, "name": "logo", "type": "", "gid": 1, "x": 80, "y": 160, "width": 380, "height": 130}]}]})";

struct PropCase {
  const char* what;
  const char* shape;
  const char* meets;  // the keep-out named, or "" for a prop in the clear
};

TEST(PropChecker, NamesWhatAPropOverlaps) {
  const PropCase cases[] = {
      {"a house beside the street", R"(<rect x="350" y="700" width="60" height="50" fill="#c00"/>)", ""},
      {"a house on the street", R"(<rect x="285" y="760" width="60" height="50" fill="#c00"/>)", "lane_up"},
      {"a tree in the spinner's sweep", R"(<circle cx="370" cy="560" r="10" fill="#0a0"/>)", "spinner0"},
      {"a tree past the sweep", R"(<circle cx="420" cy="520" r="10" fill="#0a0"/>)", ""},
      {"a rock on the rails far off", R"(<polygon points="500,320 520,330 510,340" fill="#999"/>)", "train0"},
      {"reeds reaching into the HUD", R"(<line x1="20" y1="175" x2="20" y2="168" stroke="#0a0" stroke-width="2"/>)",
       "the HUD"},
      {"a lamp on the sidewalk, by the kerb", R"(<ellipse cx="325" cy="250" rx="9" ry="9" fill="#fff"/>)", ""},
  };
  const TiledMap map = ParseMap(kSmallMap, "board_1.tmj");
  for (const PropCase& c : cases) {
    const auto overlaps = Overlaps(std::string("<svg><g id=\"props\">") + c.shape + "</g></svg>", map);
    if (*c.meets == '\0') {
      EXPECT_TRUE(overlaps.empty()) << c.what << ": " << (overlaps.empty() ? "" : overlaps.front());
    } else {
      ASSERT_EQ(overlaps.size(), 1u) << c.what;
      EXPECT_NE(overlaps.front().find(c.meets), std::string::npos) << c.what << ": " << overlaps.front();
    }
  }
}

TEST(BoardProps, EveryRoadPictureHasPropsClearOfLanesHazardsLogoAndHud) {
  const std::filesystem::path root = engine::Resources::DefaultRoot();
  int boards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "boards")) {
    if (entry.path().extension() != ".tmj") continue;
    ++boards;
    const std::string id = entry.path().stem().string().substr(std::string("board_").size());
    const std::string svg = ReadText(root / "sprites" / "roads" / ("road_" + id + ".svg"));
    EXPECT_FALSE(PropShapes(svg).empty()) << "road_" << id << ".svg draws no props";
    for (const std::string& overlap : Overlaps(svg, ParseMap(ReadText(entry.path()), entry.path().filename())))
      ADD_FAILURE() << "road_" << id << ".svg: " << overlap;
  }
  EXPECT_GE(boards, 13);
}

}  // namespace
