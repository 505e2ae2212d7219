#pragma once
// Board files from check to template: read a .tmj with bounded size, check it
// against the board rules, and register every board under assets/boards as
// the template "board_" + id. The play order lives in assets/boards/play_order.json.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "traffic/board_file/board_rules.h"
#include "traffic/board_file/tiled_map.h"

namespace engine {
class Resources;
}

// A board or play order that breaks a rule; what() is every problem, one a line.
class BoardRefused : public std::runtime_error {
 public:
  explicit BoardRefused(const BoardProblems& problems);
};

struct BoardCheck {
  std::optional<TiledMap> map;  // set only for a board without problems
  BoardProblems problems;
};

BoardCheck CheckBoardText(std::string_view text, const std::string& file, const BoardRuleContext& context);
BoardCheck CheckBoardFile(const std::filesystem::path& path, const BoardRuleContext& context);

// Board ids of the regular levels in play order, from a play_order.json text:
// {"boards": [1, 3, …]}. Problems name the file; every id needs a board file in `folder`.
std::vector<int> ReadPlayOrder(std::string_view text, const std::filesystem::path& folder, BoardProblems& problems);
std::vector<int> LoadPlayOrder(const engine::Resources& resources);  // throws BoardRefused

// The rules' look-ups of sprites and particle presets among the resources.
BoardRuleContext ResourceContext(const engine::Resources& resources);

// Checks every board file (the first of the play order as the first-play board)
// and registers its template; throws BoardRefused when any board is refused.
void RegisterBoards(engine::Resources& resources);
