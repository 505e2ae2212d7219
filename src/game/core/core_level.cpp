// The end of a run by a full meter: the collect, or on the first level its
// own completion screen, which earns no cash.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/results/level_one_complete.h"

namespace {
constexpr double kLevelOneScreenSeconds = 2.1;
}

void Core::LevelCompleted() {
  if (saveData.activeLevel != 0) {
    completePopup->Display(true);
    return;
  }
  if (MaxOverlay) MaxOverlay->SetActive(false);
  levelOneComplete->FireComplete();
  Invoke<&Core::DoneLevelOneComplete>(kLevelOneScreenSeconds);
}

void Core::DoneLevelOneComplete() {
  levelOneComplete->gameObject().SetActive(false);
  ShowGameOver();
}
