#pragma once
// A fuzzed board checked as the game checks its files, under the file name
// of its own boardID, so the rules behind the name rule are reached.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "traffic/board_file/board_loader.h"
#include "traffic/board_file/board_schema.h"

namespace fuzz {

inline std::string BoardFileName(std::string_view text) {
  BoardProblems ignored;
  const auto map = ParseTiledMap(text, "board.tmj", ignored);
  const TiledProperty* id = map ? board_schema::Get(map->properties, "boardID") : nullptr;
  const bool named = id && id->type == TiledProperty::Type::Int && std::abs(id->number) < 1e9;
  return "board_" + std::to_string(named ? static_cast<long>(id->number) : 0) + ".tmj";
}

// With the loader's own context: what a board names must be among the resources.
inline BoardCheck CheckBoard(std::string_view text, const engine::Resources& resources, bool firstPlay) {
  BoardRuleContext context = ResourceContext(resources);
  context.firstPlay = firstPlay;
  return CheckBoardText(text, BoardFileName(text), context);
}

}  // namespace fuzz
