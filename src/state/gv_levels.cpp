// Which board a level is played on and how many points it needs.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "state/gv.h"
#include "persistence/pd.h"
#include "ui/util/util.h"

namespace {

constexpr std::array<std::int32_t, 90> kPointsRequired = {
    15,   15,   20,   20,   25,   30,   30,   35,   40,   45,    //
    50,   60,   65,   70,   80,   90,   100,  110,  120,  130,   //
    140,  150,  160,  175,  190,  205,  220,  240,  260,  280,   //
    300,  320,  340,  370,  400,  430,  460,  490,  520,  550,   //
    580,  610,  640,  670,  700,  730,  760,  790,  820,  850,   //
    880,  910,  940,  970,  1000, 1030, 1060, 1090, 1120, 1150,  //
    1180, 1210, 1240, 1270, 1300, 1330, 1360, 1390, 1440, 1490,  //
    1540, 1590, 1640, 1690, 1740, 1790, 1840, 1890, 1940, 1990,  //
    2040, 2090, 2140, 2190, 2240, 2290, 2340, 2390, 2440, 2490,
};
constexpr std::int64_t kPointsPerLevelPastTable = 70;
constexpr std::int64_t kMostPointsRequired = 11240;
// The boards whose goal is cut harder after a loss.
constexpr std::array<std::int32_t, 3> kHardBoards = {16, 22, 33};
constexpr float kHardBoardFactor = 0.6f;
constexpr float kBoardFactor = 0.8f;

std::int64_t TableOrGrowth(std::int32_t level) {
  if (level < static_cast<std::int32_t>(kPointsRequired.size())) return kPointsRequired.at(static_cast<std::size_t>(level));
  const std::int64_t last = kPointsRequired.back();
  const std::int64_t past = static_cast<std::int64_t>(level) - static_cast<std::int64_t>(kPointsRequired.size());
  return std::min(last + kPointsPerLevelPastTable * past, kMostPointsRequired);
}

// No board on screen (-1) counts as an ordinary board.
bool OnHardBoard() {
  return std::find(kHardBoards.begin(), kHardBoards.end(), gv::activeBoardID) != kHardBoards.end();
}

}  // namespace

std::int32_t gv::GetBoardID() {
  if (boards.empty()) throw std::logic_error("the level sequence lists no board");
  const std::int32_t level = pd::saveData().activeLevel;
  if (level < 0) throw std::out_of_range("activeLevel is negative");
  // The sequence starts again after its last board.
  return boards[static_cast<std::size_t>(level) % boards.size()];
}

std::int32_t gv::GetPointsRequired() {
  std::int64_t goal = TableOrGrowth(pd::saveData().activeLevel);
  if (didLose && game_easier_on_loss == 1) {
    // In single precision on purpose: 25 × 0.6f rounds up to 16.
    const float reduced = static_cast<float>(goal) * (OnHardBoard() ? kHardBoardFactor : kBoardFactor);
    goal = static_cast<std::int64_t>(std::ceil(reduced));
  }
  Util::trace("=== SCORE NEEDED: " + std::to_string(goal));
  return static_cast<std::int32_t>(goal);
}
