/*
 * Turns play_order.json and the .tmj files of the boards folder into scene templates.
 * RegisterBoards reads the play order first, because its first id decides which board is held to
 * the first-play rules, then sends each file through CheckBoardFile, CheckBoardText, the parser
 * and the rules. Problems are collected across all boards and thrown together as one BoardRefused,
 * so a single run shows everything to correct.
 */
#include "traffic/board_file/board_loader.h"

#include <fstream>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "traffic/board_file/board_builder.h"

namespace {

constexpr std::size_t kMaxPlayOrder = 1000;

std::string Join(const BoardProblems& problems) {
  std::string text;
  for (const BoardProblem& problem : problems) {
    if (!text.empty()) text += '\n';
    text += problem.message();
  }
  return text;
}

std::filesystem::path BoardsFolder(const engine::Resources& resources) { return resources.root() / "boards"; }

std::filesystem::path BoardPath(const std::filesystem::path& folder, int id) {
  // Id 12 gives board_12.tmj. FileBoardID in the rules parses this same form, so the two must
  // change together.
  return folder / ("board_" + std::to_string(id) + ".tmj");
}

}  // namespace

BoardRefused::BoardRefused(const BoardProblems& problems) : std::runtime_error(Join(problems)) {}

BoardCheck CheckBoardText(std::string_view text, const std::string& file, const BoardRuleContext& context) {
  BoardCheck check;
  std::optional<TiledMap> map = ParseTiledMap(text, file, check.problems);
  // Without a map the rules have nothing to check, so the parser's problems are the answer.
  if (!map) return check;
  check.problems = CheckBoardRules(*map, file, context);
  if (check.problems.empty()) check.map = std::move(map);
  return check;
}

BoardCheck CheckBoardFile(const std::filesystem::path& path, const BoardRuleContext& context) {
  const std::string file = path.filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, {{file, "map", "the file cannot be read"}}};
  // One byte more than the limit, so an oversized file stays recognisably too long instead of
  // being cut to an allowed size.
  std::string text(TiledLimits::kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early; gcount gives the bytes that really arrived.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return CheckBoardText(text, file, context);
}

std::vector<int> ReadPlayOrder(std::string_view text, const std::filesystem::path& folder, BoardProblems& problems) {
  const std::string file = "play_order.json";
  std::vector<int> order;
  // Oversized text becomes a null value and malformed text a discarded one, without an exception.
  // Neither is an object, so both fail the shape test below.
  const auto root = text.size() > TiledLimits::kMaxBytes ? nlohmann::json()
                                                         : nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  const bool shaped = root.is_object() && root.contains("boards") && root.at("boards").is_array() &&
                      !root.at("boards").empty() && root.at("boards").size() <= kMaxPlayOrder;
  if (!shaped) {
    problems.push_back({file, "boards", "must be a list of 1 to " + std::to_string(kMaxPlayOrder) + " board ids"});
    return order;
  }
  std::set<int> seen;
  for (const auto& entry : root.at("boards")) {
    // Compared as long long before narrowing, so the get<int> below cannot overflow.
    if (!entry.is_number_integer() || entry.get<long long>() < 0 || entry.get<long long>() > 1000000) {
      problems.push_back({file, "boards", "every entry must be a board id (a whole number from 0)"});
      continue;
    }
    const int id = entry.get<int>();
    // A repeated id skips the file test, so a missing file is reported once.
    if (!seen.insert(id).second) problems.push_back({file, "board " + std::to_string(id), "is listed twice"});
    else if (!std::filesystem::exists(BoardPath(folder, id)))
      problems.push_back({file, "board " + std::to_string(id), "has no file board_" + std::to_string(id) + ".tmj"});
    order.push_back(id);
  }
  return order;
}

std::vector<int> LoadPlayOrder(const engine::Resources& resources) {
  BoardProblems problems;
  std::vector<int> order = ReadPlayOrder(resources.ReadText("play_order"), BoardsFolder(resources), problems);
  if (!problems.empty()) throw BoardRefused(problems);
  return order;
}

BoardRuleContext ResourceContext(const engine::Resources& resources) {
  BoardRuleContext context;
  // Both look-ups hold resources by reference, so the context must not outlive it.
  context.spriteExists = [&resources](std::string_view name) { return resources.Has(name); };
  context.presetExists = [&resources](std::string_view name) {
    return resources.Has(name) && resources.Path(name).parent_path().filename() == "fx";
  };
  return context;
}

void RegisterBoards(engine::Resources& resources) {
  const std::vector<int> order = LoadPlayOrder(resources);
  BoardRuleContext context = ResourceContext(resources);
  BoardProblems problems;
  for (const auto& entry : std::filesystem::directory_iterator(BoardsFolder(resources))) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".tmj") continue;
    // front() is valid here: an empty list or a bad entry has already made LoadPlayOrder throw.
    context.firstPlay = path.filename() == BoardPath({}, order.front()).filename();
    BoardCheck check = CheckBoardFile(path, context);
    if (!check.map) {
      problems.insert(problems.end(), check.problems.begin(), check.problems.end());
      continue;
    }
    // Copies of the lambda share one parsed map, kept alive by the template and const so that each
    // build starts from the same data.
    auto map = std::make_shared<const TiledMap>(std::move(*check.map));
    resources.RegisterTemplate(path.stem().string(), [map](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
      return board_builder::BuildBoard(*map, scene, parent);
    });
  }
  if (!problems.empty()) throw BoardRefused(problems);
}
