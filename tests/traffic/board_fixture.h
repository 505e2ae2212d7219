#pragma once
// Small board files for the board rules and the builder, as Tiled JSON, and
// the edits that break them.
#include <string>

#include <nlohmann/json.hpp>

struct BoardCheck;

namespace board_fixture {

using json = nlohmann::json;

json Prop(const char* name, const char* type, json value);
json Obj(int id, const char* name, const char* cls, json properties = json::array());

// A small good board 5: "left" (id 1) and "up" (id 2) cross; up lights cash line 2 on board 5.
json GoodBoard();
// The good board with a solid hole (id 7, in the middle), a trigger hole (id 8,
// near the top edge, outside where solid hazards crash), a roadblock (id 9) and
// snow that ices the roads (id 10, the map's weatherEffect).
json HazardBoard();

json& MapProps(json& board);
json& Lane(json& board, int index);
json& LaneProps(json& board, int index);
json& Object(json& board, const char* name);
void SetProp(json& properties, const char* name, const char* type, json value);
void DropProp(json& properties, const char* name);

// Every problem of the check, one a line.
std::string Messages(const BoardCheck& check);

}  // namespace board_fixture
