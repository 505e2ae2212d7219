// zoomtown-boards FILE...: checks board files against the board rules and
// prints every problem. zoomtown-boards --render ID PNG draws the game's board
// ID as the camera shows it. A play_order.json beside a board is checked too and
// marks its first board as the first-play board; when the folder above holds
// the game's assets, tile images must be sprite resources and weather presets
// particle presets.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/resources/resources.h"
#include "render.h"
#include "traffic/board_file/board_loader.h"

namespace {

std::optional<int> FirstPlayBoard(const std::filesystem::path& folder, BoardProblems& problems) {
  std::ifstream in(folder / "play_order.json", std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  const std::vector<int> order = ReadPlayOrder(text.str(), folder, problems);
  if (order.empty()) return std::nullopt;
  return order.front();
}

bool Report(const BoardProblems& problems) {
  for (const BoardProblem& problem : problems) std::cerr << problem.message() << '\n';
  return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zoomtown-boards FILE...  |  zoomtown-boards --render ID PNG\n";
    return 2;
  }
  if (std::string_view(argv[1]) == "--render") {
    if (argc != 4) return 2;
    try {
      return RenderBoard(std::stoi(argv[2]), argv[3]) ? 0 : 1;
    } catch (const std::exception& problem) {
      std::cerr << "zoomtown-boards: " << problem.what() << '\n';
      return 1;
    }
  }
  bool allGood = true;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    BoardProblems orderProblems;
    const std::optional<int> first = FirstPlayBoard(folder, orderProblems);
    allGood &= Report(orderProblems);

    std::optional<engine::Resources> assets;
    BoardRuleContext context;
    if (std::filesystem::is_directory(folder / ".." / "sprites")) context = ResourceContext(assets.emplace(folder / ".."));
    context.firstPlay = first && path.filename() == "board_" + std::to_string(*first) + ".tmj";
    const BoardCheck check = CheckBoardFile(path, context);
    if (Report(check.problems)) std::cout << path.filename().string() << ": ok\n";
    else allGood = false;
  }
  return allGood ? 0 : 1;
}
