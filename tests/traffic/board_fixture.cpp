/*
 * Builds boards as in-memory JSON and edits them in place. Prop and Obj make the pieces, GoodBoard
 * assembles them, and HazardBoard appends to a GoodBoard. The accessors return references into the
 * caller's board, so SetProp and DropProp change that board directly; callers then dump it to text
 * for the checker.
 */
#include "traffic/board_fixture.h"

#include <stdexcept>

#include "traffic/board_file/board_loader.h"

namespace board_fixture {

// The nested braces become a JSON object because each inner pair starts with a string. A braced
// list of Prop results becomes an array instead, which is the form a properties list needs.
json Prop(const char* name, const char* type, json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

json Obj(int id, const char* name, const char* cls, json properties) {
  return {{"id", id}, {"name", name}, {"type", cls}, {"x", 100}, {"y", 200}, {"width", 90}, {"height", 6},
          {"rotation", 0}, {"properties", properties}};
}

json GoodBoard() {
  // gid 1 is firstgid 1 plus tile id 0, so it resolves to the tileset's single image. The second
  // tile is a copy with a new id and keeps the name "line0".
  json tile = Obj(5, "line0", "");
  tile["gid"] = 1;
  json line2 = tile;
  line2["id"] = 6;
  // With velocityY left out, velocityX alone keeps the travel vector from being zero.
  json left = Obj(1, "lane_left", "CarSpawn",
                  {Prop("direction", "string", "left"), Prop("goalLine", "object", 3), Prop("velocityX", "float", -1),
                   Prop("collisionChoices.0", "object", 2)});
  json up = Obj(2, "lane_up", "CarSpawn",
                {Prop("direction", "string", "up"), Prop("goalLine", "object", 4), Prop("velocityY", "float", 1),
                 Prop("collisionChoices.0", "object", 1), Prop("oppositeChoices.0", "object", 1)});
  // Order matters here: Lane reads the first layer by position, and tests reach line0 as the third
  // object of the second. Cash slot 1 is left unset on purpose of the data: slots may have gaps,
  // carSpawners may not.
  return {{"orientation", "orthogonal"}, {"width", 27}, {"height", 48}, {"tilewidth", 20}, {"tileheight", 20},
          {"tilesets", {{{"firstgid", 1}, {"tiles", {{{"id", 0}, {"image", "../s/lineHighligh.svg"},
                                                      {"imagewidth", 200}, {"imageheight", 24}}}}}}},
          {"properties", {Prop("boardID", "int", 5), Prop("carSpawners.0", "object", 1), Prop("carSpawners.1", "object", 2),
                          Prop("velocityModifiers.0", "float", 0), Prop("velocityModifiers.1", "float", 0.3),
                          Prop("cashLines.0", "object", 5), Prop("cashLines.2", "object", 6)}},
          {"layers", {{{"type", "objectgroup"}, {"name", "lanes"}, {"objects", {left, up}}},
                      {{"type", "objectgroup"}, {"name", "lines"},
                       {"objects", {Obj(3, "goal_left", "GoalLine"), Obj(4, "goal_up", "GoalLine"), tile, line2}}}}}};
}

json& MapProps(json& board) { return board["properties"]; }
// index is a position, not an object id: Lane(board, 0) is the object with id 1.
json& Lane(json& board, int index) { return board["layers"][0]["objects"][index]; }
json& LaneProps(json& board, int index) { return Lane(board, index)["properties"]; }
// Replaces the whole entry, type included, or appends one when the name is absent.
void SetProp(json& properties, const char* name, const char* type, json value) {
  for (json& p : properties)
    if (p["name"] == name) {
      p = Prop(name, type, value);
      return;
    }
  properties.push_back(Prop(name, type, value));
}
void DropProp(json& properties, const char* name) {
  for (auto it = properties.begin(); it != properties.end(); ++it)
    if ((*it)["name"] == name) {
      // Erasing invalidates the iterator, hence the immediate return. Later entries are not
      // renumbered, so dropping carSpawners.0 leaves a gap before carSpawners.1.
      properties.erase(it);
      return;
    }
}

std::string Messages(const BoardCheck& check) {
  std::string all;
  for (const BoardProblem& problem : check.problems) all += problem.message() + "\n";
  return all;
}

json HazardBoard() {
  json board = GoodBoard();
  auto tile = [](int id, const char* name, const char* cls, double x, double y, json properties) {
    json object = Obj(id, name, cls, std::move(properties));
    // update overwrites the position and size set by Obj. Tiled anchors a tile object at its
    // bottom-left, so the manhole at y 30 with height 40 spans -10 to 30.
    object.update({{"gid", 1}, {"x", x}, {"y", y}, {"width", 80}, {"height", 40}});
    return object;
  };
  json weather = Obj(10, "snow", "WeatherEffect",
                     {Prop("preset", "string", "fx_snow"), Prop("icesRoads", "bool", true)});
  weather.update({{"x", 0}, {"y", 0}, {"width", 540}, {"height", 300}});
  // Appended last, so the layer positions used by Lane stay valid.
  board["layers"].push_back(
      {{"type", "objectgroup"},
       {"name", "hazards"},
       {"objects",
        {tile(7, "hole", "CrashStatic", 230, 500, {Prop("CrashType", "string", "hole")}),
         tile(8, "manhole", "CrashStatic", 230, 30,
              {Prop("CrashType", "string", "hole"), Prop("isTrigger", "bool", true)}),
         tile(9, "roadblock", "CrashStatic", 300, 700, {Prop("CrashType", "string", "roadblock")}), weather}}});
  MapProps(board).push_back(Prop("weatherEffect", "object", 10));
  return board;
}

// Returns the first match in layer order, so "line0" gives id 5, not its copy 6. An unknown name
// throws, as there is no object to refer to.
json& Object(json& board, const char* name) {
  for (json& layer : board["layers"])
    for (json& object : layer["objects"])
      if (object["name"] == name) return object;
  throw std::runtime_error(std::string("no object ") + name);
}

}  // namespace board_fixture
