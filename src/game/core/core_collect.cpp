// The cash collect: the run's cash goes to the player's once, or multiplied
// after a rewarded video, on the way to the game-over screen.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "services/is.h"
#include "state/gv.h"
#include "traffic/car_manager.h"
#include "ui/util/util.h"

namespace {
constexpr Core::Command kCollectRows[] = {
    {"x1Collect", &Core::CollectOnce},
    {"x2Collect", &Core::CollectDouble},
    {"rewardGameOver", &Core::RewardGameOver},
    {"noThanks", &Core::NoThanks},
};
}  // namespace

const std::span<const Core::Command> Core::kCollectCommands = kCollectRows;

// Reached directly from DecideContinue, from the timer that ShowContinue sets, and from
// PostContinue when a video brought no reward. The continue popup may still be up in the last two
// cases, so it is hidden here.
void Core::ShowCollectDelayed() {
  ContinuePopup->SetActive(false);
  // A run without cash has nothing to collect or double, so the popup is skipped.
  if (gv::cashCollectedThisLevel <= 0) {
    ShowGameOver();
    return;
  }
  carManager->SlowCars();
  completePopup->Display(false);
}

void Core::CollectOnce(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  completePopup->Close();
  ShowGameOver();
}

void Core::CollectDouble(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  completePopup->Close();
  // The rewarded videos share ShowReward, and rewardType tells them apart, so it is set before the
  // call. Unlike CollectOnce, this handler does not go to the game-over screen itself.
  ISRef->rewardType = "x2";
  ISRef->ShowReward();
}

void Core::RewardGameOver(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  ISRef->rewardType = "5min";
  ISRef->ShowReward();
}

void Core::NoThanks(std::string_view, BaseButton&) { ShowGameOver(); }
