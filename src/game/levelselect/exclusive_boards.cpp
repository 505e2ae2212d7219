/*
 * Reads the exclusive tab's board ids from JSON text, dropping bad entries one by one and giving
 * an empty list when the text as a whole is unusable.
 */
#include "game/levelselect/exclusive_boards.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace {
constexpr const char* kFile = "exclusive_boards";
constexpr std::size_t kMaxBytes = 64 * 1024;
}  // namespace

std::vector<int> ReadExclusiveBoards(std::string_view text, const std::function<bool(int id)>& registered) {
  std::vector<int> boards;
  if (text.size() > kMaxBytes) return boards;
  // With exceptions turned off, a text that fails to parse gives a discarded value, which is not
  // an object and so ends in the empty list below.
  const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!root.is_object() || !root.contains("boards") || !root.at("boards").is_array()) return boards;
  for (const auto& entry : root.at("boards")) {
    if (!entry.is_number_integer()) continue;
    const long long id = entry.get<long long>();
    // Checked before narrowing to int, where 4294967337 could otherwise turn into 41.
    if (id < 0 || id > 1000000) continue;
    const int board = static_cast<int>(id);
    if (std::find(boards.begin(), boards.end(), board) == boards.end() && registered(board))
      boards.push_back(board);
  }
  return boards;
}

std::vector<int> LoadExclusiveBoards(const engine::Resources& resources) {
  if (!resources.Has(kFile)) return {};
  return ReadExclusiveBoards(resources.ReadText(kFile), [&resources](int id) {
    return resources.HasTemplate("board_" + std::to_string(id));
  });
}
