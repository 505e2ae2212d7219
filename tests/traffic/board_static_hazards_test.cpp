// Holes, obstacles, trigger hazards and the weather in board files: the rules
// that refuse a broken one, and the parts the builder makes of a good one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "traffic/board_base.h"
#include "traffic/board_file/board_builder.h"
#include "traffic/board_file/board_loader.h"
#include "traffic/board_fixture.h"
#include "traffic/car_spawn.h"
#include "traffic/crash_static.h"

namespace {

using namespace board_fixture;

// Runs board JSON through CheckBoardText and, where a board passes, on through BuildBoard.
// HazardBoard() has to pass untouched first, because the refusal table edits copies of it and
// blames each refusal on that edit. The build tests share a fixture whose engine supplies both the
// resources the check consults and the scene the board is built in. They then look up nodes by
// path under the returned board and read their components.
TEST(StaticHazardRules, TheHazardBoardPasses) {
  engine::Engine engine{engine::Engine::Options{}};
  const BoardCheck check = CheckBoardText(HazardBoard().dump(), "board_5.tmj", ResourceContext(engine.resources()));
  EXPECT_TRUE(check.map.has_value()) << Messages(check);
}

// One edit that breaks a valid board, paired with the refusal it must cause. A new rule gets its
// test by adding a row.
struct BrokenCase {
  const char* what;
  // Edits the board in place. The loop passes a fresh copy each time, so one case's damage never
  // reaches the next.
  std::function<void(json&)> breakIt;
  const char* message;  // the whole message must contain this
};

// Each expected text names the file, then the object by id and name (or "map" for a map property),
// then the rule, so rewording a message or renumbering the fixture's objects means changing this
// table too. The manhole row flips only isTrigger: the same object passes as a trigger where it
// lies, but once solid it has to reach into the crash range. The "lineHighligh" row shows that
// naming a resource of the wrong kind is refused with the same words as naming an unknown one.
TEST(StaticHazardRules, BrokenHazardsAndWeatherAreRefusedNamingFileObjectAndRule) {
  const BrokenCase cases[] = {
      {"hazard without a picture", [](json& b) { Object(b, "hole").erase("gid"); },
       "board_5.tmj: object 7 \"hole\": a CrashStatic must be a tile object (a sprite) with a size"},
      {"hazard without a size", [](json& b) { Object(b, "roadblock")["width"] = 0; },
       "board_5.tmj: object 9 \"roadblock\": a CrashStatic must be a tile object (a sprite) with a size"},
      {"hazard without a type", [](json& b) { DropProp(Object(b, "hole")["properties"], "CrashType"); },
       "board_5.tmj: object 7 \"hole\": CrashType must be set: \"hole\", or the name of a solid obstacle"},
      {"typo in a hazard property", [](json& b) { SetProp(Object(b, "manhole")["properties"], "istrigger", "bool", true); },
       "board_5.tmj: object 8 \"manhole\": property \"istrigger\" is not one a CrashStatic has"},
      {"trigger flag of the wrong type",
       [](json& b) { SetProp(Object(b, "manhole")["properties"], "isTrigger", "string", "yes"); },
       "board_5.tmj: object 8 \"manhole\": property \"isTrigger\" must have type bool"},
      {"solid hazard where vehicles never crash",
       [](json& b) { SetProp(Object(b, "manhole")["properties"], "isTrigger", "bool", false); },
       "board_5.tmj: object 8 \"manhole\": a solid CrashStatic must reach into x -2.7..2.7, y -3.5..2.5"},
      {"weather drawn as a sprite", [](json& b) { Object(b, "snow")["gid"] = 1; },
       "board_5.tmj: object 10 \"snow\": a WeatherEffect must be a rectangle with a size"},
      {"weather without a preset", [](json& b) { DropProp(Object(b, "snow")["properties"], "preset"); },
       "board_5.tmj: object 10 \"snow\": preset must name the particle preset of the weather"},
      {"weather of an unknown preset", [](json& b) { SetProp(Object(b, "snow")["properties"], "preset", "string", "fx_hail"); },
       "board_5.tmj: object 10 \"snow\": preset \"fx_hail\" is not a particle preset resource"},
      {"weather preset that is a sprite",
       [](json& b) { SetProp(Object(b, "snow")["properties"], "preset", "string", "lineHighligh"); },
       "board_5.tmj: object 10 \"snow\": preset \"lineHighligh\" is not a particle preset resource"},
      {"weather the map does not name", [](json& b) { DropProp(MapProps(b), "weatherEffect"); },
       "board_5.tmj: object 10 \"snow\": the map's weatherEffect does not name it"},
      {"map's weather naming a lane", [](json& b) { SetProp(MapProps(b), "weatherEffect", "object", 1); },
       "board_5.tmj: map: \"weatherEffect\" must name a WeatherEffect, not object 1 \"lane_left\""},
      {"typo in a weather property", [](json& b) { SetProp(Object(b, "snow")["properties"], "icesRoad", "bool", true); },
       "board_5.tmj: object 10 \"snow\": property \"icesRoad\" is not one a WeatherEffect has"},
      {"properties on a goal line", [](json& b) { SetProp(Lane(b, 0)["properties"], "direction", "string", "left");
                                                  // The goal line is reached by position, layer 1 and
                                                  // object 0, so this row depends on the order in
                                                  // which the fixture lists its layers and objects.
                                                  // The assignment gives it a properties array holding
                                                  // a single entry.
                                                  b["layers"][1]["objects"][0]["properties"] = {Prop("CrashType", "string", "hole")}; },
       "board_5.tmj: object 3 \"goal_left\": only CarSpawn objects, hazards and the weather carry properties"},
  };
  engine::Engine engine{engine::Engine::Options{}};
  // One context serves all cases, since only the board differs between them.
  const BoardRuleContext context = ResourceContext(engine.resources());
  for (const BrokenCase& c : cases) {
    json board = HazardBoard();
    c.breakIt(board);
    const BoardCheck check = CheckBoardText(board.dump(), "board_5.tmj", context);
    // Both checks are needed: the missing map shows that the board was refused, and the text shows
    // that it was refused for the intended reason. The search is for a substring, so a board that
    // breaks several rules may report others as well.
    EXPECT_FALSE(check.map.has_value()) << c.what;
    EXPECT_NE(Messages(check).find(c.message), std::string::npos) << c.what << " gave:\n" << Messages(check);
  }
}

// Each test gets its own engine, and so its own scene, but repeated Build calls within one test
// share that scene and overwrite map.
class StaticHazardBuild : public ::testing::Test {
 protected:
  // Takes the same path as a board file: text, check, map, scene objects. On a refusal the
  // checker's messages are printed with the failure.
  engine::GameObject& Build(const json& board) {
    BoardCheck check = CheckBoardText(board.dump(), "board_5.tmj", ResourceContext(engine.resources()));
    EXPECT_TRUE(check.map.has_value()) << Messages(check);
    // The map moves into the fixture because check is destroyed when this function returns, while
    // the map stays available for the whole test.
    map = std::move(*check.map);
    return board_builder::BuildBoard(map, engine.scene(), nullptr);
  }
  engine::Engine engine{engine::Engine::Options{}};
  TiledMap map;
};

TEST_F(StaticHazardBuild, HazardsBecomeBoxesOfTheirPictureSolidOrTriggerThatCrashAndFlash) {
  // What the builder must make of one hazard in the fixture board; name is the node's name under
  // "hazards", and type is the expected CrashType.
  struct Case {
    const char* name;
    const char* type;
    bool trigger;
    float share;  // of the picture the box covers: holes take vehicles at their mouth
  };
  const Case cases[] = {{"hole", "hole", false, 0.5f}, {"manhole", "hole", true, 0.5f},
                        {"roadblock", "roadblock", false, 1}};
  engine::GameObject& board = Build(HazardBoard());
  for (const Case& c : cases) {
    engine::GameObject* node = board.Find(std::string("hazards/") + c.name);
    // An assertion rather than an expectation, because the following lines dereference the node;
    // the same goes for the hazard and the box below.
    ASSERT_NE(node, nullptr) << c.name;
    const CrashStatic* hazard = node->GetComponent<CrashStatic>();
    ASSERT_NE(hazard, nullptr) << c.name;
    EXPECT_EQ(hazard->CrashType, c.type) << c.name;
    EXPECT_NE(hazard->flashOverlay, nullptr) << c.name << " flashes when hit";
    const auto* box = node->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(box->isTrigger, c.trigger) << c.name;
    // The picture (200 × 24 pixels at 200 a unit) is scaled to the object's 80 × 40 map pixels.
    EXPECT_NEAR(box->size.x * node->transform().localScale.x, 0.8f * c.share, 1e-5f) << c.name;
    // The collider's size is local, so it is multiplied by the node's scale. In height the picture
    // is 24 / 200 = 0.12 units and must fill 0.4, a scale of about 3.33; in width it is 1 unit and
    // must fill 0.8. A hole's half share then leaves a box of 0.4 by 0.2 units.
    EXPECT_NEAR(box->size.y * node->transform().localScale.y, 0.4f * c.share, 1e-5f) << c.name;
    EXPECT_EQ(node->GetComponent<engine::RigidBody>(), nullptr) << c.name << " stays where the board put it";
  }
  EXPECT_EQ(board.Find("hazards/hole")->transform().position(), (engine::Vec3{0, 0, 0}));
}

TEST_F(StaticHazardBuild, TheWeatherWaitsForTheBoardEmittingOverItsRectangleAndIcesTheRoads) {
  engine::GameObject& board = Build(HazardBoard());
  const BoardBase& base = *board.GetComponent<BoardBase>();
  ASSERT_NE(base.weatherEffect, nullptr);
  // The board must point at the very node under "hazards", not at a second object made for the
  // weather.
  EXPECT_EQ(base.weatherEffect, board.Find("hazards/snow"));
  EXPECT_FALSE(base.weatherEffect->activeSelf()) << "the dispatcher shows it with the board";
  const auto* effect = base.weatherEffect->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(effect, nullptr);
  // The emitting flag is already set while the object is still inactive, so the two states are
  // checked separately.
  EXPECT_TRUE(effect->isEmitting());
  EXPECT_EQ(effect->settings().sprite, "spark_dot") << "fx_snow's flakes";
  EXPECT_EQ(effect->settings().shape.kind, engine::EmitShape::Kind::Box);
  EXPECT_EQ(effect->settings().shape.size, (engine::Vec2{5.4f, 3.0f}));
  EXPECT_GT(effect->sortingOrder, 0) << "over the vehicles";
  EXPECT_EQ(base.weatherEffect->transform().position(), (engine::Vec3{0, 3.3f, 0}));
  // The weather names no lane of its own: icing reaches every spawner of the board.
  for (const CarSpawn* lane : base.carSpawners) EXPECT_TRUE(lane->icedRoad) << lane->direction;
}

TEST_F(StaticHazardBuild, WeatherThatDoesNotIceLeavesTheLanesAndNoWeatherIsNone) {
  json rain = HazardBoard();
  // Only the icing flag changes, so the weather object must still be built while the lanes stay
  // dry.
  SetProp(Object(rain, "snow")["properties"], "icesRoads", "bool", false);
  const BoardBase& rainy = *Build(rain).GetComponent<BoardBase>();
  EXPECT_NE(rainy.weatherEffect, nullptr);
  for (const CarSpawn* lane : rainy.carSpawners) EXPECT_FALSE(lane->icedRoad) << lane->direction;
  // This second Build replaces the fixture's map and adds another board to the same scene, so the
  // checks on rainy are finished before it. A board without weather leaves the pointer null.
  EXPECT_EQ(Build(GoodBoard()).GetComponent<BoardBase>()->weatherEffect, nullptr);
}

}  // namespace
