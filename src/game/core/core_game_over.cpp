// The game-over screen: the level moves on after a completed level, a
// replay's best score is kept, the next board is set up behind the screen and
// the run's cash starts counting into the player's.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/game_over.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "services/ga.h"
#include "services/is.h"
#include "state/gv.h"
#include "traffic/board_base.h"
#include "traffic/car_manager.h"
#include "ui/display/base_obj.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"

namespace {
constexpr double kBlackInSeconds = 0;
constexpr double kBlackHoldSeconds = 0.1;
constexpr double kComeUpSeconds = 1;

// A replay's score kept as the board's best when it beats the stored one.
void KeepBestScore(std::vector<std::int32_t>& best, std::int32_t entry, bool exclusive) {
  if (entry < 0) return;
  std::int32_t& stored = best.at(static_cast<std::size_t>(entry));
  if (gv::score <= stored) return;
  stored = gv::score;
  GA::LogInfiniteEnd(static_cast<float>(entry), exclusive, static_cast<float>(gv::score));
}

// The replayed entry's best, from the list of the tab it was picked in.
std::int32_t ReplayBest(const SaveData& save) {
  if (gv::rawLevelSelectID >= 0)
    return save.levelHighScores.at(static_cast<std::size_t>(gv::rawLevelSelectID));
  if (gv::rawLevelSelectExclusiveID >= 0)
    return save.exclusiveHighScores.at(static_cast<std::size_t>(gv::rawLevelSelectExclusiveID));
  return -1;
}

void Tint(engine::GameObject& screen, const char* colour, double seconds) {
  to tint;
  tint.color = colour;
  t::go(*screen.GetComponent<BaseObj>(), seconds, tint);
}
}  // namespace

void Core::ShowGameOver() {
  const bool replay = gv::levelSelectActive != -1;
  if (replay) {
    KeepBestScore(saveData.levelHighScores, gv::rawLevelSelectID, false);
    KeepBestScore(saveData.exclusiveHighScores, gv::rawLevelSelectExclusiveID, true);
  }
  runListener->RunEnded({activeBoard ? activeBoard->boardID : -1, saveData.activeLevel, gv::levelIsComplete,
                         gv::score, gv::cashCollectedThisLevel, gv::levelSelectActive, ReplayBest(saveData)});
  FadeBlack(kBlackInSeconds, kBlackHoldSeconds);
  if (MaxOverlay) MaxOverlay->SetActive(true);
  ContinuePopup->SetActive(false);
  gameOver->SetActive(true);
  meterManager->ResetMeter();
  if (!replay) {
    if (gv::levelIsComplete) ++saveData.activeLevel;
    gv::didLose = !gv::levelIsComplete;
  } else {
    gv::rawLevelSelectID = -1;
    gv::rawLevelSelectExclusiveID = -1;
    gv::levelSelectActive = -1;
    ShowLevelSelect();
  }
  gv::score = 0;
  carManager->SetupIntersectionDetails();
  carManager->ResetBoard(false, false, true);
  gameOverRef->FireCashReward();
  gameOverRef->UpdateCarImage();
  carManager->End();
  Tint(*gameOver, "000000", 0);
  Tint(*gameOver, "FFFFFF", kComeUpSeconds);
  gameIsOver = true;
  // A video just watched is asked about no further.
  if (!ISRef->gotReward) CheckEnjoying();
  ISRef->gotReward = false;
  pd::save();
}
