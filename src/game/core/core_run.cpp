// The end of a run by a crash, and the retry that starts the next run.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/game_over.h"
#include "game/results/tolls_popup.h"
#include "services/ga.h"
#include "state/gv.h"
#include "traffic/cam_shake_simple.h"
#include "traffic/car_manager.h"
#include "ui/tween/t.h"
#include "ui/util/util.h"

namespace {
constexpr double kCrashToDecisionSeconds = 2;
constexpr float kCrashFadeSeconds = 4;
constexpr int kTollsLevel = 1;  // the tolls popup comes before the second level's first run

constexpr Core::Command kRunRows[] = {
    {"retry", &Core::Retry},
    {"tollsContinue", &Core::TollsContinue},
};
}  // namespace

const std::span<const Core::Command> Core::kRunCommands = kRunRows;

void Core::Retry(std::string_view, BaseButton&) {
  // The game-over screen's hint towards the garage holds the retry until the garage opens.
  if (gameOverRef->CarsTutorialRunning) return;
  Util::Vibrate(platform::HapticPattern::Selection);
  gv::levelSelectActive = -1;
  PostRetry();
}

void Core::TollsContinue(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  tollsPopup->Close();
  ContinueRetry();
}

void Core::GameEnd() {
  // A second collision of the same crash changes nothing.
  if (gameIsOver) return;
  gameIsOver = true;
  if (MaxOverlay) MaxOverlay->SetActive(false);
  camShake->StartShake();
  ToggleMusic(false, kCrashFadeSeconds);
  t::delayed([this] { DecideContinue(); }, kCrashToDecisionSeconds);
}

void Core::PostRetry() {
  if (saveData.activeLevel == kTollsLevel && !saveData.hasShownTolls) {
    tollsPopup->Display();
    if (gameOver) gameOver->SetActive(false);
  } else {
    ContinueRetry();
  }
  RestartMusic();
}

void Core::ContinueRetry() {
  gv::cashCollectedThisLevel = 0;
  gv::levelIsComplete = false;
  gameIsOver = false;
  carManager->SetupIntersectionDetails();
  if (gameOver) gameOver->SetActive(false);
  if (LevelSelectScreen) LevelSelectScreen->SetActive(false);
  carManager->ResetBoard(false, false, false);
  GA::LogLevelStart(saveData.activeLevel);
  if (BlackOver) BlackOver->SetActive(false);
  if (MaxOverlay) MaxOverlay->SetActive(true);
  if (saveData.previousLevelPlayed == saveData.activeLevel)
    GA::LogReplayLevel(static_cast<float>(saveData.activeLevel));
  saveData.previousLevelPlayed = saveData.activeLevel;
  SetCashLinesActive();
}
