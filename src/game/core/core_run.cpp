// The end of a run by a crash, and the retry that starts the next run. The
// continue offer, the collect and the game-over screen's content come with
// the run lifecycle; until then the game-over screen only offers the retry.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "traffic/cam_shake_simple.h"
#include "traffic/car_manager.h"

namespace {
constexpr double kCrashToOfferSeconds = 2;
constexpr float kCrashFadeSeconds = 4;

constexpr Core::Command kRunRows[] = {
    {"retry", &Core::Retry},
};
}  // namespace

const std::span<const Core::Command> Core::kRunCommands = kRunRows;

void Core::Retry(std::string_view, BaseButton&) { PostRetry(); }

void Core::GameEnd() {
  if (gameIsOver) return;
  gameIsOver = true;
  if (MaxOverlay) MaxOverlay->SetActive(false);
  camShake->StartShake();
  ToggleMusic(false, kCrashFadeSeconds);
  Invoke<&Core::OfferRetry>(kCrashToOfferSeconds);
}

void Core::OfferRetry() {
  // Waiting for the run lifecycle: DecideContinue, the continue offer and the collect.
  if (gameOver) gameOver->SetActive(true);
}

void Core::PostRetry() {
  // Waiting for the result screens: the tolls popup on the second level.
  ContinueRetry();
  RestartMusic();
}

void Core::ContinueRetry() {
  gv::cashCollectedThisLevel = 0;
  gv::levelIsComplete = false;
  gameIsOver = false;
  carManager->SetupIntersectionDetails();
  if (gameOver) gameOver->SetActive(false);
  // Waiting for level select: hide its screen.
  carManager->ResetBoard(false, false, false);
  // Waiting for analytics events: GA.LogLevelStart and GA.LogReplayLevel with previousLevelPlayed.
  if (BlackOver) BlackOver->SetActive(false);
  if (MaxOverlay) MaxOverlay->SetActive(true);
  SetCashLinesActive();
}
