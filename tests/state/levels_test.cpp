#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "state/gv.h"
#include "persistence/pd.h"

namespace {

struct GoalCase {
  std::int32_t level;
  std::int32_t boardID;
  std::int32_t goal;
};

// A board on screen and a player record, as the goal lookups read them.
class LevelsTest : public testing::Test {
 protected:
  void SetUp() override {
    gv::ResetForNewGame();
    pd::Bind(&record);
  }
  void TearDown() override {
    gv::ResetForNewGame();
    pd::Bind(nullptr);
  }

  std::int32_t GoalOn(std::int32_t level, std::int32_t boardID) {
    record.activeLevel = level;
    gv::activeBoardID = boardID;
    return gv::GetPointsRequired();
  }

  void LoseWithReductionSwitch(double value) {
    gv::didLose = true;
    gv::game_easier_on_loss = value;
  }

  SaveData record;
};

TEST_F(LevelsTest, GoalsOfARunNotLostFollowTheTableThenGrowBySeventyUpToTheCap) {
  const GoalCase cases[] = {
      {0, 1, 15},        // first entry
      {1, 16, 15},       // a hard board changes nothing without a loss
      {4, 1, 25},        //
      {9, 1, 45},        // last of the first row
      {10, 1, 50},       // first of the second row
      {23, 1, 175},      //
      {67, 1, 1390},     //
      {68, 1, 1440},     // the step grows from 30 to 50 here
      {89, 1, 2490},     // last entry
      {90, 1, 2490},     // 2490 + 70 × 0
      {91, 1, 2560},     // 2490 + 70 × 1
      {100, 1, 3190},    // 2490 + 70 × 10
      {214, 1, 11170},   // 2490 + 70 × 124 = 2490 + 8680
      {215, 1, 11240},   // 2490 + 70 × 125 = 2490 + 8750, the cap
      {216, 1, 11240},   // 2490 + 70 × 126 = 11310, capped
      {100000, 1, 11240},
      {std::numeric_limits<std::int32_t>::max(), 1, 11240},  // 70 × L would overflow 32 bits
  };
  for (const GoalCase& c : cases) EXPECT_EQ(GoalOn(c.level, c.boardID), c.goal) << "level index " << c.level;
}

// 0.6f = 0.600000023841857910156250 and 0.8f = 0.800000011920928955078125;
// each product is rounded to the nearest float (ulp u) before the ceiling.
TEST_F(LevelsTest, AfterALossTheGoalIsCutInSinglePrecisionHarderOnBoardsSixteenTwentyTwoAndThirtyThree) {
  LoseWithReductionSwitch(1);
  const GoalCase cases[] = {
      {0, 1, 12},       // 15 × 0.8f = 12.00000018, u 9.5e-7 → 12.0 → 12
      {0, 16, 9},       // 15 × 0.6f = 9.00000036, u 9.5e-7 → 9.0 → 9
      {4, 1, 20},       // 25 × 0.8f = 20.0000003, u 1.9e-6 → 20.0 → 20
      {4, 22, 16},      // 25 × 0.6f = 15.0000006, u 9.5e-7 → 15.00000095 → 16
      {4, 33, 16},      // the same product on the third hard board
      {4, 21, 20},      // a board id next to a hard one is ordinary
      {2, 16, 12},      // 20 × 0.6f = 12 + u/2 exactly, a tie, to even → 12.0 → 12
      {3, 1, 16},       // 20 × 0.8f = 16.0000002, u 1.9e-6 → 16.0 → 16
      {5, 16, 18},      // 30 × 0.6f = 18.0000007, u 1.9e-6 → 18.0 → 18 (19 in double)
      {7, 22, 21},      // 35 × 0.6f = 21.0000008, u 1.9e-6 → 21.0 → 21 (22 in double)
      {9, 1, 36},       // 45 × 0.8f = 36.0000005, u 3.8e-6 → 36.0 → 36
      {91, 1, 2048},    // 2560 × 0.8f = 2048.00003, u 2.4e-4 → 2048.0 → 2048
      {215, 1, 8992},   // 11240 × 0.8f = 8992.00013, u 9.8e-4 → 8992.0 → 8992
      {215, 33, 6745},  // 11240 × 0.6f = 6744.00027, u 4.9e-4 → 6744.00049 → 6745
  };
  for (const GoalCase& c : cases)
    EXPECT_EQ(GoalOn(c.level, c.boardID), c.goal) << "level index " << c.level << " on board " << c.boardID;
}

TEST_F(LevelsTest, TheCutNeedsBothALossAndTheSwitchAtExactlyOne) {
  struct SwitchCase {
    bool didLose;
    double easierOnLoss;
    std::int32_t goal;  // level index 4 on board 22: 25, or 16 when cut
  };
  const SwitchCase cases[] = {{true, 1, 16}, {true, 0, 25}, {true, 2, 25}, {true, 0.5, 25}, {false, 1, 25}};
  for (const SwitchCase& c : cases) {
    gv::didLose = c.didLose;
    gv::game_easier_on_loss = c.easierOnLoss;
    EXPECT_EQ(GoalOn(4, 22), c.goal) << "didLose " << c.didLose << ", switch " << c.easierOnLoss;
  }
}

TEST_F(LevelsTest, TheGoalIsLogged) {
  LoseWithReductionSwitch(1);
  engine::log::Capture capture;
  GoalOn(4, 16);
  EXPECT_EQ(capture.Count("=== SCORE NEEDED: 16"), 1);
}

TEST_F(LevelsTest, TheBoardSequenceStartsAgainAfterItsLastBoard) {
  gv::boards.resize(40);
  std::iota(gv::boards.begin(), gv::boards.end(), 100);  // board ids 100 … 139
  struct BoardCase {
    std::int32_t level;
    std::int32_t boardID;
  };
  const BoardCase cases[] = {
      {0, 100},   // first board
      {39, 139},  // last board
      {40, 100},  // 40 − 40 = 0
      {45, 105},  // 45 − 40 = 5: the sixth board
      {125, 105}, // 125 − 3 × 40 = 5
  };
  for (const BoardCase& c : cases) {
    record.activeLevel = c.level;
    EXPECT_EQ(gv::GetBoardID(), c.boardID) << "level index " << c.level;
  }
}

TEST_F(LevelsTest, ASequenceOfOneBoardPlaysItAtEveryLevel) {
  gv::boards = {8};
  for (const std::int32_t level : {0, 1, 89, 1000}) {
    record.activeLevel = level;
    EXPECT_EQ(gv::GetBoardID(), 8) << "level index " << level;
  }
}

TEST_F(LevelsTest, AnEmptySequenceOrANegativeLevelIsRefused) {
  record.activeLevel = 0;
  EXPECT_THROW(gv::GetBoardID(), std::logic_error);
  gv::boards = {1, 3};
  record.activeLevel = -1;
  EXPECT_THROW(gv::GetBoardID(), std::out_of_range);
  EXPECT_THROW(gv::GetPointsRequired(), std::out_of_range);
}

}  // namespace
