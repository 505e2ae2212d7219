/*
 * Exercises the board loader from two sides: synthetic boards handed to CheckBoardText as text,
 * and the board files under the engine's resource root, checked with CheckBoardFile or
 * instantiated by name. Apart from the malformed texts, a synthetic board starts as GoodBoard and
 * is edited as JSON before being dumped. A check returns an optional map and a list of problems,
 * and the refusal tests look for a fragment of the joined problem text. The resource tests share a
 * fixture class that owns an engine; those that instantiate boards call RegisterBoards first, then
 * read the BoardBase component of the returned root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "traffic/board_base.h"
#include "traffic/board_file/board_loader.h"
#include "traffic/board_fixture.h"
#include "traffic/car_spawn.h"

namespace {

using namespace board_fixture;

// Baseline for the refusal table below: if the unedited board failed, a refusal there would say
// nothing about the edit. The board has two lanes, so this also shows that the default context
// does not apply the three-lane rule of the first-play board.
TEST(BoardFixture, TheGoodBoardPasses) {
  const BoardCheck check = CheckBoardText(GoodBoard().dump(), "board_5.tmj", {});
  EXPECT_TRUE(check.map.has_value()) << Messages(check);
}

// breakIt changes the caller's JSON in place through the fixture helpers, so a row holds just the
// difference from GoodBoard.
struct BrokenCase {
  const char* what;
  std::function<void(json&)> breakIt;
  const char* message;  // the whole message must contain this
  // The name is passed beside the text, so it can disagree with the boardID inside. Rows that omit
  // it get the name matching GoodBoard's boardID 5; the two file-name rows override it.
  const char* file = "board_5.tmj";
};

TEST(BoardRules, BrokenBoardsAreRefusedNamingFileObjectAndRule) {
  const BrokenCase cases[] = {
      {"one modifier short", [](json& b) { DropProp(MapProps(b), "velocityModifiers.1"); },
       "board_5.tmj: map: velocityModifiers needs exactly one entry per lane of carSpawners (1 for 2)"},
      {"cash slot past 8", [](json& b) { SetProp(MapProps(b), "cashLines.8", "object", 5); },
       "board_5.tmj: map: \"cashLines.8\" is past the board's 8 cash-line slots"},
      {"lane's cash line missing", [](json& b) { DropProp(MapProps(b), "cashLines.2"); },
       "object 2 \"lane_up\": direction \"up\" lights cash line 2, which the map does not set"},
      {"no goal line", [](json& b) { DropProp(LaneProps(b, 0), "goalLine"); },
       "object 1 \"lane_left\": goalLine must be set"},
      {"goal line of the wrong class", [](json& b) { SetProp(LaneProps(b, 0), "goalLine", "object", 2); },
       "object 1 \"lane_left\": \"goalLine\" must name a GoalLine, not object 2 \"lane_up\""},
      {"zero travel vector", [](json& b) { DropProp(LaneProps(b, 0), "velocityX"); },
       "object 1 \"lane_left\": the travel vector (velocityX, velocityY) must not be zero"},
      {"unknown lane name", [](json& b) { SetProp(LaneProps(b, 0), "direction", "string", "north"); },
       "object 1 \"lane_left\": direction \"north\" must be up, down, left or right, or one of them with a suffix"},
      {"bad forced goal", [](json& b) { SetProp(LaneProps(b, 0), "forceGoalType", "string", "left2"); },
       "object 1 \"lane_left\": forceGoalType \"left2\" must be up, down, left, right or none"},
      {"partner not on the board", [](json& b) { SetProp(LaneProps(b, 0), "collisionChoices.0", "object", 99); },
       "object 1 \"lane_left\": \"collisionChoices.0\" names no object of this board (id 99)"},
      {"opposite is no lane", [](json& b) { SetProp(LaneProps(b, 1), "oppositeChoices.0", "object", 3); },
       "object 2 \"lane_up\": \"oppositeChoices.0\" must name a CarSpawn, not object 3 \"goal_left\""},
      {"partner of the same stream", [](json& b) { SetProp(LaneProps(b, 1), "direction", "string", "left");
                                                   // Renaming lane_up to "left" puts both lanes in one
                                                   // stream. The expected complaint is against object
                                                   // 1, although object 2 was edited, because lane_left
                                                   // already lists object 2 in collisionChoices.0.
                                                   SetProp(MapProps(b), "cashLines.0", "object", 5); },
       "object 1 \"lane_left\": \"collisionChoices.0\" names object 2 \"lane_up\" of the same stream"},
      {"partner is itself", [](json& b) { SetProp(LaneProps(b, 0), "collisionChoices.0", "object", 1); },
       "object 1 \"lane_left\": \"collisionChoices.0\" names the lane itself"},
      {"forced pairs without partners", [](json& b) { DropProp(LaneProps(b, 0), "collisionChoices.0"); },
       "object 1 \"lane_left\": forceCollision is on, so the lane must list at least one lane in collisionChoices"},
      {"boardID against the file name", [](json&) {}, "board_6.tmj: map: boardID 5 does not match the file name",
       "board_6.tmj"},
      {"file name without an id", [](json&) {}, "level.tmj: map: the file name must be board_<id>.tmj", "level.tmj"},
      {"list with a gap", [](json& b) { DropProp(MapProps(b), "carSpawners.0"); },
       "map: \"carSpawners.1\" leaves a gap: carSpawners.0 is missing"},
      {"lane listed twice", [](json& b) { SetProp(MapProps(b), "carSpawners.1", "object", 1); },
       "map: \"carSpawners.1\" lists object 1 \"lane_left\" a second time"},
      {"lane not in carSpawners", [](json& b) { DropProp(MapProps(b), "carSpawners.1");
                                                // The modifier goes together with the lane, leaving
                                                // one of each. Dropping the lane alone would also
                                                // break the rule of one modifier per carSpawners
                                                // entry.
                                                DropProp(MapProps(b), "velocityModifiers.1"); },
       "object 2 \"lane_up\": the lane is not listed in the map's carSpawners"},
      {"booster without a push", [](json& b) { SetProp(LaneProps(b, 1), "boosterCar", "bool", true); },
       "object 2 \"lane_up\": a booster lane needs a boostAmt other than 0"},
      {"bad ramp step", [](json& b) { SetProp(MapProps(b), "sendSpeedOverride", "float", 0); },
       "map: sendSpeedOverride must be -1 (the default step) or above 0"},
      {"typo in a property", [](json& b) { SetProp(LaneProps(b, 0), "icedroad", "bool", true); },
       "object 1 \"lane_left\": property \"icedroad\" is not one a CarSpawn has"},
      {"property of the wrong type", [](json& b) { SetProp(MapProps(b), "turningLevel", "int", 1); },
       "map: property \"turningLevel\" must have type bool"},
      {"cash line that is no sprite", [](json& b) { SetProp(MapProps(b), "cashLines.0", "object", 3); },
       "map: \"cashLines.0\" must name a tile object (a sprite), not object 3 \"goal_left\""},
      {"unknown class", [](json& b) { Lane(b, 0)["type"] = "Hazard"; }, "object 1 \"lane_left\": class \"Hazard\" is not one a board uses"},
      {"duplicate object id", [](json& b) { Lane(b, 1)["id"] = 1; }, "object 1 \"lane_up\": the id is used by another object"},
      {"tile layer", [](json& b) { b["layers"][1]["type"] = "tilelayer"; },
       "layer \"lines\": only object layers are read; put art in tile objects"},
      {"external tileset", [](json& b) { b["tilesets"][0]["source"] = "art.tsj"; },
       "tileset: external tilesets are not read; embed the tileset in the map"},
      {"polygon object", [](json& b) { Lane(b, 0)["polygon"] = json::array(); }, "\"polygon\" objects are not read"},
      {"value of the wrong kind", [](json& b) { SetProp(LaneProps(b, 0), "velocityX", "float", "fast"); },
       "object 1 \"lane_left\": property \"velocityX\" holds a value that is not a valid float"},
      {"isometric map", [](json& b) { b["orientation"] = "isometric"; }, "map: the map must be orthogonal"},
      {"tile object without its image", [](json& b) { b["layers"][1]["objects"][2]["gid"] = 7; },
       "object 5 \"line0\": the tile object's image is not in the map's tileset"},
      {"background colour by name", [](json& b) { b["backgroundcolor"] = "green"; },
       "map: backgroundcolor must be a colour, #RRGGBB or #AARRGGBB"},
  };
  // A fresh GoodBoard per row keeps edits from piling up. The edited JSON is dumped to text, so it
  // passes through the parser as well as the rules. Since the message is searched for as a
  // substring, a row may raise further problems without failing.
  for (const BrokenCase& c : cases) {
    json board = GoodBoard();
    c.breakIt(board);
    const BoardCheck check = CheckBoardText(board.dump(), c.file, {});
    EXPECT_FALSE(check.map.has_value()) << c.what;
    EXPECT_NE(Messages(check).find(c.message), std::string::npos) << c.what << " gave:\n" << Messages(check);
  }
}

// Both problems are expected from a single check, so the checker has to go on after the first one.
// GoodBoard trips the lane rule by having two lanes where the first-play board needs three.
TEST(BoardRules, FirstPlayBoardNeedsThreeLanesAndSpritesMustExist) {
  BoardRuleContext context;
  context.firstPlay = true;
  // The callback gets a bare sprite name: the tileset's "../s/lineHighligh.svg" has to arrive as
  // "lineHighligh", without folder or extension, for this lambda to report it missing.
  context.spriteExists = [](std::string_view name) { return name != "lineHighligh"; };
  const std::string all = Messages(CheckBoardText(GoodBoard().dump(), "board_5.tmj", context));
  EXPECT_NE(all.find("map: the first-play board needs at least three lanes in carSpawners"), std::string::npos) << all;
  EXPECT_NE(all.find("object 5 \"line0\": its image \"lineHighligh\" is not a sprite resource"), std::string::npos) << all;
}

// Covers input that fails before board rules matter: empty, non-object or cut-off JSON, nesting
// 100 deep against a limit of 16, and a text one byte over kMaxBytes. The last rows are valid JSON
// with unusable values: 1e308 is a finite double but outside the coordinate range, and 99999999999
// does not fit a 32-bit int.
TEST(BoardParser, MalformedFilesAreRefusedWithoutFault) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "the file is not a JSON object"},
      {"[1, 2]", "the file is not a JSON object"},
      {"{\"orientation\": \"orthogonal\", ", "the file is not a JSON object"},
      {std::string(100, '[') + std::string(100, ']'), "the JSON nests deeper than 16 levels"},
      {std::string(TiledLimits::kMaxBytes + 1, ' '), "the file is larger than"},
      {R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":1,"tileheight":1,"layers":7})",
       "layers must be a list of at most 32 entries"},
      {R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":1,"tileheight":1,
           "layers":[{"type":"objectgroup","objects":[{"id":1,"x":1e308}]}]})", "x must be a number from"},
      {R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":1,"tileheight":1,
           "properties":[{"name":"boardID","type":"int","value":99999999999}],"layers":[]})",
       "property \"boardID\" holds a value that is not a valid int"},
  };
  // Bound by reference, which avoids copying the text that is longer than kMaxBytes.
  for (const auto& [text, message] : cases) {
    const BoardCheck check = CheckBoardText(text, "board_5.tmj", {});
    EXPECT_FALSE(check.map.has_value()) << message;
    EXPECT_NE(Messages(check).find(message), std::string::npos) << "gave:\n" << Messages(check);
  }
}

TEST(BoardParser, ReadsTiledsBackgroundColourWithOrWithoutAlpha) {
  struct ColourCase {
    const char* text;
    engine::Color expected;
  };
  // Eight digits put alpha first, so "#8074C25A" is alpha 0x80 followed by the same red, green and
  // blue as the first row. Six digits mean alpha 1. The two rows also differ in letter case.
  const ColourCase cases[] = {{"#74c25a", {0x74 / 255.0f, 0xc2 / 255.0f, 0x5a / 255.0f, 1}},
                              {"#8074C25A", {0x74 / 255.0f, 0xc2 / 255.0f, 0x5a / 255.0f, 0x80 / 255.0f}}};
  for (const ColourCase& c : cases) {
    json board = GoodBoard();
    board["backgroundcolor"] = c.text;
    const BoardCheck check = CheckBoardText(board.dump(), "board_5.tmj", {});
    // ASSERT rather than EXPECT, because the next lines dereference the map and then its colour.
    ASSERT_TRUE(check.map.has_value()) << c.text << ":\n" << Messages(check);
    ASSERT_TRUE(check.map->backgroundColor.has_value()) << c.text;
    EXPECT_EQ(*check.map->backgroundColor, c.expected) << c.text;
  }
  // GoodBoard sets no backgroundcolor, and the field must stay empty rather than take a default
  // colour.
  EXPECT_FALSE(CheckBoardText(GoodBoard().dump(), "board_5.tmj", {}).map->backgroundColor.has_value());
}

// GoogleTest builds a new fixture object for each test, so boards registered or instantiated in
// one test do not reach the next.
class CommittedBoards : public ::testing::Test {
 protected:
  engine::Engine engine{engine::Engine::Options{}};
};

// Every board file is either in the play order or one only the level select shows.
TEST_F(CommittedBoards, EveryBoardPassesAndThePlayOrderOrTheExclusiveListNamesThem) {
  const std::vector<int> order = LoadPlayOrder(engine.resources());
  // Besides setting a floor, this stops the test on an empty order before order.front() is used
  // below.
  ASSERT_GE(order.size(), 13u);
  BoardProblems listProblems;
  const std::vector<int> exclusive =
      ReadPlayOrder(engine.resources().ReadText("exclusive_boards"), engine.resources().root() / "boards", listProblems);
  // The streamed part runs just when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(listProblems.empty()) << listProblems.front().message();
  for (const int id : exclusive) EXPECT_EQ(std::count(order.begin(), order.end(), id), 0) << "board " << id;
  BoardRuleContext context;
  // Here sprite names are looked up in the engine's real resources, unlike the synthetic tests,
  // which stub the lookup or leave it unset.
  context.spriteExists = [this](std::string_view name) { return engine.resources().Has(name); };
  int boards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine.resources().root() / "boards")) {
    if (entry.path().extension() != ".tmj") continue;
    ++boards;
    // Set again for each file, so the stricter first-play rule applies to the board that opens the
    // play order and is switched off for the others.
    context.firstPlay = entry.path().filename() == "board_" + std::to_string(order.front()) + ".tmj";
    const BoardCheck check = CheckBoardFile(entry.path(), context);
    EXPECT_TRUE(check.map.has_value()) << Messages(check);
  }
  // A board file added without an entry in either list pushes the count above the sum. The check
  // above that no exclusive id is in the play order keeps a board from being counted on both
  // sides.
  EXPECT_EQ(boards, static_cast<int>(order.size() + exclusive.size()));
}

// Pins known values of board 33 to show that object ids in the map become usable pointers between
// components: lanes to goal lines, lanes to other lanes, and the board to its cash lines and logo.
// Editing that board's map can require new numbers here.
TEST_F(CommittedBoards, ABoardInstantiatesFromItsTemplateWithResolvedReferences) {
  // Must come before Instantiate, which looks the board up by its registered name.
  RegisterBoards(engine.resources());
  engine::GameObject& root = engine.resources().Instantiate("board_33", engine.scene());
  BoardBase* board = root.GetComponent<BoardBase>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->boardID, 33);
  ASSERT_EQ(board->carSpawners.size(), 6u);
  ASSERT_EQ(board->velocityModifiers.size(), 6u);
  const CarSpawn& first = *board->carSpawners[0];
  EXPECT_EQ(first.direction, "left25-0");
  EXPECT_EQ(first.velocityX, -1.0f);
  EXPECT_GT(first.transform().position().x, 2.7f);  // starts off the right edge of the screen
  ASSERT_NE(first.goalLine, nullptr);
  // The lane travels in negative x, so its goal line belongs left of the centre.
  EXPECT_LT(first.goalLine->transform().position().x, 0.0f);
  ASSERT_EQ(first.oppositeChoices.size(), 1u);
  EXPECT_EQ(first.oppositeChoices[0]->direction, "left25-1");
  for (const CarSpawn* partner : first.collisionChoices) EXPECT_TRUE(partner->direction == "up" || partner->direction == "down");
  EXPECT_NE(board->GetLine("right25-1").cashLine, nullptr);
  EXPECT_NE(board->logo, nullptr);
}

// Levels repeat only after forty boards of their own, none of them a level-select exclusive.
TEST_F(CommittedBoards, ThePlayOrderHasFortyDistinctBoardsThatEachInstantiate) {
  const std::vector<int> order = LoadPlayOrder(engine.resources());
  // The set drops repeats, so the floor of forty applies to different boards: 45 entries of which
  // 6 are repeats would give 39 and fail.
  const std::set<int> distinct(order.begin(), order.end());
  EXPECT_GE(distinct.size(), 40u);
  RegisterBoards(engine.resources());
  for (const int id : distinct) {
    // Boards are built into one scene and not removed by this loop, so each must also instantiate
    // beside those before it.
    engine::GameObject& root = engine.resources().Instantiate("board_" + std::to_string(id), engine.scene());
    const BoardBase* board = root.GetComponent<BoardBase>();
    ASSERT_NE(board, nullptr) << "board " << id;
    EXPECT_EQ(board->boardID, id);
    EXPECT_GE(board->carSpawners.size(), 2u) << "board " << id;
  }
}

// The boards the cash-line table names by id carry the lane it names, and that
// lane lights the line the table gives it.
TEST_F(CommittedBoards, BoardsTheCashLineTableNamesHaveItsLaneAndLine) {
  // line is an index into the board's cashLines, counted from 0.
  struct Case {
    int board;
    const char* lane;
    std::size_t line;
  };
  // Boards 21 and 22 appear twice because their two lanes light different lines: up lights 0 and
  // down lights 1. Each row instantiates its own copy of the board.
  const Case cases[] = {{30, "up", 0},   {37, "up", 0},   {16, "up", 0},   {21, "up", 0},   {22, "up", 0},
                        {28, "up", 0},   {32, "up", 0},   {33, "up", 0},   {38, "up", 1},   {35, "down", 2},
                        {24, "down", 2}, {36, "down", 2}, {39, "down", 2}, {3, "down", 1},  {8, "down", 1},
                        {21, "down", 1}, {22, "down", 1}, {26, "down", 4}};
  RegisterBoards(engine.resources());
  for (const Case& c : cases) {
    engine::GameObject& root = engine.resources().Instantiate("board_" + std::to_string(c.board), engine.scene());
    BoardBase* board = root.GetComponent<BoardBase>();
    ASSERT_NE(board, nullptr) << "board " << c.board;
    // The whole direction is compared, so a suffixed lane such as "up25-0" does not count as "up".
    const bool hasLane = std::any_of(board->carSpawners.begin(), board->carSpawners.end(),
                                     [&](const CarSpawn* lane) { return lane->direction == c.lane; });
    EXPECT_TRUE(hasLane) << "board " << c.board << " has no lane " << c.lane;
    ASSERT_GT(board->cashLines.size(), c.line) << "board " << c.board;
    // A slot can be unset, since cashLines may have gaps. Without this check, two null pointers
    // would satisfy the comparison that follows.
    EXPECT_NE(board->cashLines[c.line], nullptr) << "board " << c.board << " line " << c.line;
    EXPECT_EQ(board->GetLine(c.lane).cashLine, board->cashLines[c.line]) << "board " << c.board << " " << c.lane;
  }
}

}  // namespace
