/*
 * Pins the lane-name rules: which cash line index a lane name gets on a given board, and which
 * strings count as lane names or bare base words. Both tests call plain functions, with no board
 * or game set up.
 */
#include <gtest/gtest.h>

#include "traffic/directions.h"

namespace {

struct CashCase {
  const char* lane;
  int board;
  int index;
};

TEST(CashLineIndex, FollowsTheLaneAndBoardTable) {
  const CashCase cases[] = {
      {"up", 10, 0},        {"up", 38, 1},        {"up", 5, 2},          {"up", 40, 2},
      {"down", 3, 1},       {"down", 26, 4},      {"down", 39, 2},       {"down", 40, 3},
      {"left25-1", 1, 1},   {"left25-1", 26, 1},  {"right25-1", 8, 3},   {"right25-1", 38, 3},
      {"left2", 1, 5},      {"right25-0", 1, 2},  {"upRight", 1, 0},     {"rightBottom", 1, 1},
      {"sideways", 1, 0},   {"", 1, 0},           {"Up", 10, 0},         {"Down", 3, 0},
  };
  for (const CashCase& c : cases)
    EXPECT_EQ(directions::CashLineIndex(c.lane, c.board), c.index) << c.lane << " on board " << c.board;
}

TEST(LaneNames, AreBaseWordsOrSuffixedBaseWords) {
  // Only the start of the name has to be a base word, so "downhill" passes while "xleft" and " up"
  // fail.
  for (const char* good : {"up", "left2", "rightBottom", "left25-0", "upLeft", "downhill"})
    EXPECT_TRUE(directions::IsLaneName(good)) << good;
  for (const char* bad : {"", "Up", "north", "xleft", " up"}) EXPECT_FALSE(directions::IsLaneName(bad)) << bad;
  EXPECT_TRUE(directions::IsBaseWord("down"));
  EXPECT_FALSE(directions::IsBaseWord("down2"));
}

}  // namespace
