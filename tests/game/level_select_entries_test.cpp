// The level select's entries: the score lists sized on the first opening, one
// entry per board in two columns, and a replay from an entry that brings the
// screen back with the run's score kept and shown on that entry.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/levelselect/level_select.h"
#include "game/results/game_over.h"
#include "game/run_fixture.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"

namespace {

using testing_support::Sent;
using testing_support::Shown;
using Scores = std::vector<std::int32_t>;

// The tests open the level select from the game-over screen's button and compare its entries and
// the saved score lists with the board lists. OpenFromGameOver works on the core the fixture
// keeps, so a test launches a record first. One table feeds saved lists through a first opening;
// the other presses an entry, sets a run score and calls ShowGameOver, then reads the best score
// back from the live save. Between them a single test checks the layout.
class LevelSelectEntries : public testing_support::RunFixture {
 protected:
  void OpenFromGameOver() { core_->ButtonClick("levelSelectBtn", *core_->gameOverRef->levelSelectBtn); }
};

// When sized is set, the regular and exclusive lists are only the input; otherwise they are also
// the expected result.
struct FirstBuildCase {
  const char* name;
  Scores regular;  // as saved; empty for a save that never opened the screen
  Scores exclusive;
  bool sized;  // the lists come out one −1 per board
};

// GoogleTest finds this overload through the argument's type, so a failing case prints its name
// and not the bytes of the struct.
void PrintTo(const FirstBuildCase& c, std::ostream* out) { *out << c.name; }

class FirstBuild : public LevelSelectEntries, public ::testing::WithParamInterface<FirstBuildCase> {};

TEST_P(FirstBuild, SizesTheScoreListsOnlyWhenTheRegularOneIsEmpty) {
  const FirstBuildCase& c = GetParam();
  SaveData record = testing_support::ReturningPlayer(3);
  record.levelHighScores = c.regular;
  record.exclusiveHighScores = c.exclusive;
  Core& core = Launch(record);
  OpenFromGameOver();
  const LevelSelect& select = *core.levelSelect;
  EXPECT_TRUE(Shown(core.LevelSelectScreen));
  EXPECT_FALSE(Shown(core.MaxOverlay));
  // The regular list alone decides: with {} and {7, 8} saved, the 7 and 8 are lost and every
  // exclusive slot reads −1.
  if (c.sized) {
    // The parentheses matter: they ask for this many elements of −1, where braces would make a
    // list of two numbers.
    EXPECT_EQ(core.saveData.levelHighScores, Scores(gv::boards.size(), -1));
    EXPECT_EQ(core.saveData.exclusiveHighScores, Scores(select.exclusiveBoards.size(), -1));
  } else {
    // Saved lists are not padded either: {3, -1} still has two elements after the opening.
    EXPECT_EQ(core.saveData.levelHighScores, c.regular);
    EXPECT_EQ(core.saveData.exclusiveHighScores, c.exclusive);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FirstBuild,
    ::testing::Values(FirstBuildCase{"NeverOpened", {}, {}, true},
                      FirstBuildCase{"AnEmptyRegularListDropsTheExclusiveOne", {}, {7, 8}, true},
                      FirstBuildCase{"ListsOfAnEarlierOpeningStayAsTheyAre", {3, -1}, {5}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelSelectEntries, BuildsOneEntryPerBoardInTwoColumnsOnce) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  OpenFromGameOver();
  // Closing and opening again would double the entry lists if the screen were rebuilt, and the
  // size check below would catch it.
  core.levelSelect->Close();
  OpenFromGameOver();
  const LevelSelect& select = *core.levelSelect;
  const struct {
    const std::vector<LevelSelectEntry*>& entries;
    const std::vector<int>& boards;
    const char* type;
    bool exclusive;
  } tabs[] = {{select.regularEntries, gv::boards, "levelEntry", false},
              {select.exclusiveEntries, select.exclusiveBoards, "levelEntryExclusive", true}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.type);
    // This has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(tab.entries.size(), tab.boards.size());
    for (std::size_t r = 0; r < tab.entries.size(); ++r) {
      LevelSelectEntry& entry = *tab.entries[r];
      BaseObj& place = *entry.gameObject().GetComponent<BaseObj>();
      // Even positions go left and odd ones right, and the integer division gives both of a pair
      // the same row: r = 5 lands at x = 1, y = 3.5 − 2 · 2 = −0.5.
      EXPECT_DOUBLE_EQ(place.x(), r % 2 == 0 ? -1 : 1) << r;
      EXPECT_NEAR(place.y(), 3.5 - 2.0 * static_cast<double>(r / 2), 1e-6) << r;
      EXPECT_EQ(entry.hit->myType, tab.type);
      EXPECT_EQ(entry.hit->myID, tab.boards[r]);
      EXPECT_EQ(entry.savedID, tab.boards[r]);
      // An entry carries both its board's id and its position in the tab. The number on it is the
      // position counted from one, so it doesn't depend on the id.
      EXPECT_EQ(entry.rawIDLoc, static_cast<int>(r));
      EXPECT_EQ(entry.isExclusive, tab.exclusive);
      EXPECT_EQ(entry.levelNumber->text(), std::to_string(r + 1));
      // The object's own flag is read because the exclusive tab is hidden at this point, which
      // would make its scores count as inactive in the hierarchy anyway.
      EXPECT_FALSE(entry.HighScore->gameObject().activeSelf()) << "a board never replayed shows no score";
    }
  }
}

// The entry is a position in its tab's list, stored is the best score before the run (−1 for none)
// and shown is the larger of stored and score: 20 and 4 give 20, −1 and 0 give 0.
struct ReplayCase {
  const char* name;
  bool exclusive;
  std::size_t entry;
  int stored;
  int score;
  int shown;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class ReplayFromEntry : public LevelSelectEntries, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayFromEntry, ReopensTheScreenWithTheBestScoreOnTheEntry) {
  const ReplayCase& c = GetParam();
  constexpr int kLevel = 3;
  Core& core = Launch(testing_support::ReturningPlayer(kLevel));
  OpenFromGameOver();
  LevelSelect& select = *core.levelSelect;
  const std::vector<LevelSelectEntry*>& entries =
      c.exclusive ? select.exclusiveEntries : select.regularEntries;
  ASSERT_LT(c.entry, entries.size());
  // A reference into the live save, so the game sees the value stored here and the check after the
  // run sees what the game wrote.
  Scores& best = c.exclusive ? core.saveData.exclusiveHighScores : core.saveData.levelHighScores;
  // Stored only after the opening, which gives an empty list its slots; at() throws if the slot is
  // missing.
  best.at(c.entry) = c.stored;
  LevelSelectEntry& entry = *entries[c.entry];

  core.ButtonClick(entry.hit->myType, *entry.hit);
  // The running replay is known by its board id, while the raw id holds the position that picks
  // the slot in the score list.
  EXPECT_EQ(gv::levelSelectActive, entry.savedID);
  EXPECT_EQ(c.exclusive ? gv::rawLevelSelectExclusiveID : gv::rawLevelSelectID, static_cast<int>(c.entry));
  EXPECT_FALSE(Shown(core.LevelSelectScreen));
  // The event counts from zero: entry 2 sends Level_2 although its label reads 3.
  const std::string start = std::string("analytics: design ") +
                            (c.exclusive ? "InfiniteExclusiveStart" : "InfiniteStart") + ":Level_" +
                            std::to_string(c.entry);
  EXPECT_EQ(Sent(start), 1);

  // The score has to be in place before the game-over call, which ends the replay and keeps the
  // better score.
  gv::score = c.score;
  core.ShowGameOver();
  EXPECT_TRUE(Shown(core.LevelSelectScreen));
  EXPECT_EQ(best.at(c.entry), c.shown);
  EXPECT_TRUE(entry.HighScore->gameObject().activeSelf());
  EXPECT_EQ(entry.HighScoreAmt->text(), std::to_string(c.shown));
  // A replay leaves the player's own level where it was, and −1 means no replay is running any
  // more.
  EXPECT_EQ(core.saveData.activeLevel, kLevel);
  EXPECT_EQ(gv::levelSelectActive, -1);
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayFromEntry,
                         ::testing::Values(ReplayCase{"TheFirstReplayShowsEvenZero", false, 2, -1, 0, 0},
                                           ReplayCase{"ALowerScoreLeavesTheBestShown", false, 3, 20, 4, 20},
                                           ReplayCase{"AnExclusiveBoardShowsItsOwn", true, 1, 6, 9, 9}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
