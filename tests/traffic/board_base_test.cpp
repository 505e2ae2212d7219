/*
 * Checks how a board looks up the data of its lanes and switches its markers, danger arrow and
 * cash lines. The fixture puts one board on a root object in a headless scene; the tests hang
 * children under it and fill the board's public fields by hand, in place of a built level. Lookups
 * answer at once, while the arrow's blinking needs engine frames to run. The cash lines also
 * depend on the active level in the shared player record, which outlives the fixture.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "persistence/pd.h"
#include "traffic/board_base.h"
#include "traffic/car_spawn.h"

namespace {

class BoardBaseTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step({});
  }
  engine::GameObject& Child(const char* name) { return engine.scene().CreateObject(name, &root); }

  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject& root = engine.scene().CreateObject("board");
  BoardBase& board = root.AddComponent<BoardBase>();
};

TEST_F(BoardBaseTest, VelocityModifierIsThatOfTheLanesPosition) {
  CarSpawn& first = Child("a").AddComponent<CarSpawn>();
  CarSpawn& second = Child("b").AddComponent<CarSpawn>();
  CarSpawn& stranger = Child("c").AddComponent<CarSpawn>();
  board.carSpawners = {&first, &second};
  board.velocityModifiers = {0.25f, 0.5f};
  EXPECT_EQ(board.GetVelocityModifier(&second), 0.5f);
  EXPECT_EQ(board.GetVelocityModifier(&first), 0.25f);
  // A lane missing from carSpawners has no position to look up and gets 0.
  EXPECT_EQ(board.GetVelocityModifier(&stranger), 0.0f);
}

TEST_F(BoardBaseTest, GetLineGivesTheLanesSlotAndLeavesLineEmpty) {
  // The objects share their names, so the checks below tell the slots apart by pointer alone.
  for (std::size_t i = 0; i < 5; ++i) {
    board.cashLines[i] = &Child("line");
    board.cashLinesInactive[i] = &Child("dim");
  }
  board.boardID = 26;
  const LineData down = board.GetLine("down");
  EXPECT_EQ(down.cashLine, board.cashLines[4]);
  EXPECT_EQ(down.cashLineInactive, board.cashLinesInactive[4]);
  EXPECT_EQ(down.line, nullptr);
  // An unknown direction falls back to slot 0 and not to null.
  EXPECT_EQ(board.GetLine("nowhere").cashLine, board.cashLines[0]);
}

TEST_F(BoardBaseTest, LanesWithoutChoicesAreTheirOwnAlternativeAndPartner) {
  CarSpawn& lane = Child("a").AddComponent<CarSpawn>();
  CarSpawn& other = Child("b").AddComponent<CarSpawn>();
  EXPECT_EQ(lane.GetOpposite(), &lane);
  EXPECT_EQ(lane.GetCollider(), &lane);
  // With a single choice the answer is fixed, however a choice is picked from the list.
  lane.oppositeChoices = {&other};
  lane.collisionChoices = {&other};
  EXPECT_EQ(lane.GetOpposite(), &other);
  EXPECT_EQ(lane.GetCollider(), &other);
}

TEST_F(BoardBaseTest, TurnOffSpawnersDeactivatesEveryMarker) {
  CarSpawn& a = Child("a").AddComponent<CarSpawn>();
  CarSpawn& b = Child("b").AddComponent<CarSpawn>();
  board.carSpawners = {&a, &b};
  board.TurnOffSpawners();
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(BoardBaseTest, FirstDangerRequestIsSwallowedAndTheSecondBlinksTenTimes) {
  engine::GameObject& arrow = Child("arrow");
  arrow.SetActive(false);
  board.DangerArrow = &arrow;
  board.FlashDanger2();  // either kind uses up the one swallowed request
  EXPECT_FALSE(board.skipFirstDanger);
  // As many frames as the counted run below, time enough for a wrongly started blink to play out.
  Frames(120);
  EXPECT_FALSE(arrow.activeSelf());

  board.FlashDanger();
  int toggles = 0;
  // Read after the call, so a change made inside FlashDanger itself would not count. The loop
  // compares once per frame: ten changes are five times on and five times off, which leaves the
  // arrow hidden as it began.
  bool last = arrow.activeSelf();
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    if (arrow.activeSelf() != last) ++toggles;
    last = arrow.activeSelf();
  }
  EXPECT_EQ(toggles, 10);
  EXPECT_FALSE(arrow.activeSelf());
}

TEST_F(BoardBaseTest, FirstLevelShowsHighlightsAtFixedPlacesAndKeepsDimLinesOff) {
  for (std::size_t i = 0; i < 5; ++i) {
    board.cashLines[i] = &Child("line");
    board.cashLines[i]->AddComponent<engine::Image>().sprite = "lineCash";
    board.cashLines[i]->SetActive(false);
    board.cashLinesInactive[i] = &Child("dim");
    board.cashLinesInactive[i]->SetActive(false);
    // A place no layout here uses, so a line that was moved can be told from one left alone.
    board.cashLines[i]->transform().SetLocalPosition({9, 9, 0});
  }
  // Level index 0 is the first level, the one case in which the lines are placed and given the
  // highlight sprite.
  pd::saveData().activeLevel = 0;
  board.SetCashLinesActive();
  EXPECT_EQ(board.cashLines[2]->transform().localPosition(), (engine::Vec3{-0.004f, 2.926f, 0}));
  EXPECT_EQ(board.cashLines[4]->transform().localPosition(), (engine::Vec3{}));
  EXPECT_EQ(board.cashLines[0]->GetComponent<engine::Image>()->sprite, "lineHighligh");
  EXPECT_TRUE(board.cashLines[4]->activeSelf());
  EXPECT_FALSE(board.cashLinesInactive[0]->activeSelf());

  board.cashLines[1]->transform().SetLocalPosition({9, 9, 0});
  pd::saveData().activeLevel = 3;
  board.SetCashLinesActive();
  EXPECT_TRUE(board.cashLinesInactive[0]->activeSelf());
  EXPECT_EQ(board.cashLines[1]->transform().localPosition(), (engine::Vec3{9, 9, 0}));
  // The fixture does not reset the record, so the level is put back for the tests that follow.
  pd::saveData().activeLevel = 0;
}

}  // namespace
