// What the traffic and the star meter report, answered with the controller's
// own steps.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "progression/meter_manager.h"
#include "traffic/car_manager.h"

namespace {
constexpr float kResumeFadeSeconds = 4;  // not used by a fade-in, which always takes 2 s
constexpr double kGoalToLevelCompletedSeconds = 1.5;
}  // namespace

// The board is only pointed to, not owned, and the pointer holds until BoardRemoved sets it to
// null. Code that uses activeBoard checks it for null first.
void Core::BoardReady(BoardBase& board) {
  activeBoard = &board;
  meterManager->ResetMeter();
  meterManager->UpdateMeter();
}

void Core::BoardRemoved() { activeBoard = nullptr; }

void Core::VehicleCrossed(engine::GameObject& vehicle, int carId, const std::string& direction) {
  FlashScore();
  SendCash(vehicle, carId, direction);
  FlashLine(direction);
}

void Core::VehicleCrashed() { GameEnd(); }

void Core::NearMiss() { meterManager->TriggerCloseCall(); }

void Core::NearMissEnded() { meterManager->KillCloseCall(); }

// A continued run marks the offer as used, so DecideContinue makes no second one; a fresh run
// clears the mark.
void Core::RunRestarted(bool continued) { hasUsedContinue = continued; }

// Undoes the gameIsOver that ShowGameOver sets. FlashScore also takes away the logo if the board
// still shows it.
void Core::RunResumed() {
  gameIsOver = false;
  ToggleMusic(true, kResumeFadeSeconds);
  FlashScore();
}

void Core::TrafficRestarted() { RestartMusic(); }

bool Core::RunIsOver() const { return gameIsOver; }

// The cars slow down at once, while the level counts as completed 1.5 s later.
void Core::GoalReached() {
  if (carManager) carManager->SlowCars();
  Invoke<&Core::LevelCompleted>(kGoalToLevelCompletedSeconds);
}

bool Core::GameOverShown() const { return gameOver && gameOver->activeInHierarchy(); }
