#pragma once
// The invariants a board must keep for the game's board code to rely on it.
#include <functional>
#include <string>
#include <string_view>

#include "traffic/board_file/board_problem.h"
#include "traffic/board_file/tiled_map.h"

struct BoardRuleContext {
  bool firstPlay = false;  // the board of the first level needs three lanes
  // Whether a sprite resource exists; unset skips the check.
  std::function<bool(std::string_view)> spriteExists;
  // Whether a particle preset resource exists; unset skips the check.
  std::function<bool(std::string_view)> presetExists;
};

// Every broken rule, in file order; empty for a good board.
BoardProblems CheckBoardRules(const TiledMap& map, const std::string& file, const BoardRuleContext& context);
