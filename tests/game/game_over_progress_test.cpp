// What the game-over screen and the retry after it keep of a run: the level
// moves on only after a completed level, a level-select replay keeps its best
// score, and a retry of the level just played counts as a replay.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/core/core.h"
#include "game/run_fixture.h"
#include "state/gv.h"

namespace {

using testing_support::Sent;
using testing_support::Shown;

// A finished run and what the game-over screen makes of it. A completed level 1 gives levelAfter
// 2, while a lost one stays at 1 and sets didLose.
struct ProgressCase {
  const char* name;
  int level;
  bool levelComplete;
  int levelAfter;
  bool didLose;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

class GameOverProgress : public testing_support::RunFixture,
                         public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(GameOverProgress, MovesTheLevelOnOnlyAfterACompletedOne) {
  const ProgressCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(c.level));
  gv::levelIsComplete = c.levelComplete;
  // Starts from the opposite of the expected value, so the check below passes only if ShowGameOver
  // really writes the flag.
  gv::didLose = !c.didLose;
  core.ShowGameOver();
  EXPECT_EQ(core.saveData.activeLevel, c.levelAfter);
  EXPECT_EQ(gv::didLose, c.didLose);
  EXPECT_TRUE(Shown(core.gameOver));
  EXPECT_TRUE(core.gameIsOver);
}

INSTANTIATE_TEST_SUITE_P(Runs, GameOverProgress,
                         ::testing::Values(ProgressCase{"TheSecondLevelCompleted", 1, true, 2, false},
                                           ProgressCase{"TheSecondLevelLost", 1, false, 1, true},
                                           ProgressCase{"TheFirstLevelCompleted", 0, true, 1, false},
                                           ProgressCase{"ALaterLevelLost", 12, false, 12, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A replay from the level select, with the best score before and after it. A stored value of -1
// means never replayed, which lets even a score of 0 count as a new best.
struct BestCase {
  const char* name;
  bool exclusive;
  int stored;
  int score;
  int storedAfter;
  // The analytics event goes out only when the stored score is beaten.
  bool reported;
};

void PrintTo(const BestCase& c, std::ostream* out) { *out << c.name; }

class ReplayBest : public testing_support::RunFixture, public ::testing::WithParamInterface<BestCase> {};

// Runs for both kinds of board: the score must land in the list of the board replayed, at its own
// entry, and leave the other list alone.
TEST_P(ReplayBest, KeepsAScoreThatBeatsTheStoredOne) {
  const BestCase& c = GetParam();
  constexpr int kEntry = 2;
  constexpr int kLevel = 5;
  Core& core = Launch(testing_support::ReturningPlayer(kLevel));
  // References into the live save, so the checks after ShowGameOver see what it wrote.
  std::vector<std::int32_t>& best =
      c.exclusive ? core.saveData.exclusiveHighScores : core.saveData.levelHighScores;
  std::vector<std::int32_t>& other =
      c.exclusive ? core.saveData.levelHighScores : core.saveData.exclusiveHighScores;
  // Only entry 2 may change. The 40s around it would reveal a score written at a wrong index.
  best = {40, 40, c.stored, 40};
  // Any score beats -1, so a result sent to the wrong list would show up at once.
  other = {-1, -1, -1, -1};
  // Differs from both the entry and the player's level, so the expected index 2 can come only from
  // the raw ID set next.
  gv::levelSelectActive = 10;
  (c.exclusive ? gv::rawLevelSelectExclusiveID : gv::rawLevelSelectID) = kEntry;
  gv::levelIsComplete = true;  // a replay's level never moves on
  gv::score = c.score;
  core.ShowGameOver();

  EXPECT_EQ(best, (std::vector<std::int32_t>{40, 40, c.storedAfter, 40}));
  EXPECT_EQ(other, (std::vector<std::int32_t>{-1, -1, -1, -1}));
  // For the case with score 13 this builds "analytics: design InfiniteEnd:Level_2 13".
  const std::string event = std::string("analytics: design ") +
                            (c.exclusive ? "InfiniteExclusiveEnd" : "InfiniteEnd") + ":Level_2 " +
                            std::to_string(c.score);
  EXPECT_EQ(Sent(event), c.reported ? 1 : 0);
  EXPECT_EQ(core.saveData.activeLevel, kLevel);
  // All three selections return to -1, so the following run is not taken for a replay.
  EXPECT_EQ(gv::levelSelectActive, -1);
  EXPECT_EQ(gv::rawLevelSelectID, -1);
  EXPECT_EQ(gv::rawLevelSelectExclusiveID, -1);
}

// The comparison is strict: 13 replaces 12, but another 12 neither replaces it nor is reported.
INSTANTIATE_TEST_SUITE_P(Replays, ReplayBest,
                         ::testing::Values(BestCase{"ZeroBeatsNeverReplayed", false, -1, 0, 0, true},
                                           BestCase{"AnEqualScoreKeepsTheStoredOne", false, 12, 12, 12,
                                                    false},
                                           BestCase{"ALowerScoreKeepsTheStoredOne", false, 12, 3, 12, false},
                                           BestCase{"AHigherScoreReplacesIt", false, 12, 13, 13, true},
                                           BestCase{"AnExclusiveBoardKeepsItsOwn", true, 5, 9, 9, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A retry is a replay when previousLevelPlayed equals the level about to start. With 3 and 3 the
// event is sent, with 2 and 3 it is not.
struct RetryCase {
  const char* name;
  int previousLevelPlayed;
  int level;
  bool replayReported;
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name; }

class RetryReplay : public testing_support::RunFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryReplay, CountsARetryOfTheLevelJustPlayed) {
  const RetryCase& c = GetParam();
  SaveData record = testing_support::ReturningPlayer(c.level);
  record.previousLevelPlayed = c.previousLevelPlayed;
  Core& core = Launch(record);
  const std::string start = "analytics: progression start Level " + std::to_string(c.level);
  // Launching may already have sent a start for this level, so the check below looks at the
  // difference made by the retry.
  const int startsBefore = Sent(start);
  core.ContinueRetry();
  EXPECT_EQ(Sent("analytics: design ReplayLevel:Level" + std::to_string(c.level)), c.replayReported ? 1 : 0);
  EXPECT_EQ(Sent(start) - startsBefore, 1);
  // The level is remembered in every case, so retrying a new level once more would then count as a
  // replay.
  EXPECT_EQ(core.saveData.previousLevelPlayed, c.level);
}

// In the last row -1 stands for no level played yet. It differs from level 0, so a save's first
// run is not reported as a replay.
INSTANTIATE_TEST_SUITE_P(Retries, RetryReplay,
                         ::testing::Values(RetryCase{"TheSameLevelAgain", 3, 3, true},
                                           RetryCase{"ANewLevel", 2, 3, false},
                                           RetryCase{"TheFirstRunOfASave", -1, 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
