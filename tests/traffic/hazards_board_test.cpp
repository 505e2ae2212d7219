// The moving hazards of the committed boards, and the rules a board's
// hazards must follow.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "traffic/boat_mover.h"
#include "traffic/board_base.h"
#include "traffic/board_file/board_loader.h"
#include "traffic/crash_static.h"
#include "traffic/spinner.h"
#include "traffic/train_spawn.h"

namespace {

using json = nlohmann::json;

// Each test gets its own engine and no test here steps time, so the boards are examined just as
// they were built. Board puts one in the scene; Text gives the same board's file as JSON, for
// tests that change it before checking.
class HazardBoards : public ::testing::Test {
 protected:
  engine::GameObject& Board(int id) {
    RegisterBoards(engine.resources());
    return engine.resources().Instantiate("board_" + std::to_string(id), engine.scene());
  }
  template <class T>
  std::vector<T*> All(engine::GameObject& board) {
    std::vector<T*> found;
    board.GetComponentsInChildren(found, true);
    return found;
  }
  // Parses the file anew on each call, so what one case breaks in its copy does not reach the next
  // case.
  json Text(int id) {
    std::ifstream in(engine.resources().root() / "boards" / ("board_" + std::to_string(id) + ".tmj"));
    return json::parse(in);
  }
  engine::Engine engine{engine::Engine::Options{}};
};

// Vehicles crash only while their centre is in x -2.7..2.7, y -3.5..2.5; a
// hazard must be met there, by a vehicle from either side of it.
void ExpectMetInTheCentralArea(const engine::GameObject& hazard) {
  // The hazard's y must lie strictly between -2.9 and 1.9. That leaves 0.6 of the central area
  // below and above it, so a vehicle coming from either side is already inside the area when it
  // arrives. The x range is not checked here.
  const float y = hazard.transform().position().y;
  EXPECT_GT(y, -3.5f + 0.6f) << hazard.name();
  EXPECT_LT(y, 2.5f - 0.6f) << hazard.name();
}

TEST_F(HazardBoards, TheRailwayBoardRunsATrainForEachArrow) {
  engine::GameObject& board = Board(36);
  const auto trains = All<TrainSpawn>(board);
  ASSERT_EQ(trains.size(), 2u);
  const BoardBase& base = *board.GetComponent<BoardBase>();
  // These two are ASSERTs because the arrows are dereferenced just below; a null one must end the
  // test.
  ASSERT_NE(base.DangerArrow, nullptr);
  ASSERT_NE(base.DangerArrow2, nullptr);
  EXPECT_FALSE(base.DangerArrow->activeSelf());
  EXPECT_FALSE(base.DangerArrow2->activeSelf());
  int blinksSecond = 0;
  for (const TrainSpawn* train : trains) {
    ExpectMetInTheCentralArea(train->gameObject());
    ASSERT_NE(train->body, nullptr);
    EXPECT_TRUE(train->body->isKinematic());
    EXPECT_NE(train->flashOverlay, nullptr);
    EXPECT_FALSE(train->neverFlash);
    // The bool adds 0 or 1. A right train with danger2 set does not count, since it blinks the
    // first arrow anyway. With two trains and exactly one counted, each arrow has its own train.
    blinksSecond += train->direction == "left" && train->danger2;
  }
  EXPECT_EQ(blinksSecond, 1);
}

TEST_F(HazardBoards, TheRiverBoardsBoatsAndTheSpinnerBoardsBarriersCrashVehicles) {
  struct Case {
    int board;
    std::function<std::size_t(engine::GameObject&)> count;
  };
  const Case cases[] = {
      {40, [this](engine::GameObject& b) { return All<BoatMover>(b).size(); }},
      {32, [this](engine::GameObject& b) { return All<Spinner>(b).size(); }},
  };
  for (const Case& c : cases) {
    engine::GameObject& board = Board(c.board);
    EXPECT_EQ(c.count(board), 2u) << "board " << c.board;
    const auto hazards = All<CrashStatic>(board);
    EXPECT_EQ(hazards.size(), 2u) << "board " << c.board;
    for (const CrashStatic* hazard : hazards) {
      ExpectMetInTheCentralArea(hazard->gameObject());
      EXPECT_NE(hazard->flashOverlay, nullptr);
    }
    // Removes this board before the next one is built, so two boards are never in the scene
    // together.
    engine.scene().Destroy(board);
  }
}

// Returns a reference into the given JSON, so callers edit the board in place. The non-const
// operator[] adds a null for a missing key, and looping over null does nothing, so a layer without
// objects is passed over. An unknown name throws, so a renamed object in the map cannot leave a
// case with nothing broken.
json& Hazard(json& board, const char* name) {
  for (json& layer : board["layers"])
    for (json& object : layer["objects"])
      if (object["name"] == name) return object;
  throw std::runtime_error(std::string("no ") + name);
}

TEST_F(HazardBoards, BrokenHazardsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* message;
  };
  // The first case picks the property by position: direction has to stay the first property of
  // train0 in the map, or another value gets overwritten and the expected message does not come.
  const Case cases[] = {
      {"unknown train direction", [](json& b) { Hazard(b, "train0")["properties"][0]["value"] = "down"; },
       "\"train0\": direction \"down\" is not one a TrainSpawn moves in"},
      {"train without its arrow",
       [](json& b) {
         for (json& p : b["properties"])
           if (p["name"] == "DangerArrow2") p["value"] = 0;
       },
       "\"train1\": the train blinks DangerArrow2, which the map does not set"},
      {"property a boat has not", [](json& b) { Hazard(b, "train0")["type"] = "BoatMover"; },
       "\"train0\": property \"speedMod\" is not one a BoatMover has"},
      {"hazard without a picture", [](json& b) { Hazard(b, "train0").erase("gid"); },
       "\"train0\": a TrainSpawn must be a tile object (a sprite) with a size"},
  };
  for (const Case& c : cases) {
    json board = Text(36);
    c.breakIt(board);
    const BoardCheck check = CheckBoardText(board.dump(), "board_36.tmj", {});
    EXPECT_FALSE(check.map.has_value()) << c.what;
    std::string all;
    for (const BoardProblem& p : check.problems) all += p.message() + "\n";
    // One break may raise several problems, so the expected message is searched for in all of them
    // joined, and the full text is printed when it is absent.
    EXPECT_NE(all.find(c.message), std::string::npos) << c.what << " gave:\n" << all;
  }
  // The unbroken text must pass; otherwise the refusals above could come from the board itself and
  // not from the breaks.
  EXPECT_TRUE(CheckBoardText(Text(36).dump(), "board_36.tmj", {}).map.has_value());
}

}  // namespace
