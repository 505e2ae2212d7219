#include "traffic/car_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/gv.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "ui/util/util.h"

namespace {

constexpr double kDelayedSendSeconds = 1;
constexpr float kResumeFadeSeconds = 4;  // not used by a fade-in, which always takes 2 s
constexpr float kContinueRampCut = 0.5f;

}  // namespace

void CarManager::Setup() {
  speedIncrementer = 0;
  engine().physics().SetGravity({0, 0});
  board = gameObject().scene().Find("GameBoard");
  MakeCars(gv::debugActive ? kDebugPoolSize : kPoolSize);
  SetupIntersectionDetails();
}

void CarManager::MakeCars(int _amt) {
  for (int i = 0; i < _amt; ++i) {
    engine::GameObject& instance = engine().resources().Instantiate("CarSender", gameObject().scene());
    Car& car = *instance.GetComponent<Car>();
    car.Setup();
    instance.SetActive(false);
    cars.push_back(&car);
  }
}

std::int32_t CarManager::LevelBoardID() const {
  if (boardOverride != -1) return boardOverride;
  return gv::GetBoardID();
}

void CarManager::SetupIntersectionDetails() {
  KillBoard();
  const std::int32_t id = gv::levelSelectActive != -1 ? gv::levelSelectActive : LevelBoardID();
  const std::string name = "board_" + std::to_string(id);
  engine::GameObject& instance = engine().resources().Instantiate(name, gameObject().scene());
  Util::trace("BOARD SHOULD BE SETTING UP " + name + "  " + instance.name());
  BoardBase& newBoard = *instance.GetComponent<BoardBase>();
  gv::core->activeBoard = &newBoard;
  instance.SetActive(true);
  if (newBoard.logo) newBoard.logo->SetActive(false);
  newBoard.TurnOffSpawners();
  if (newBoard.weatherEffect) newBoard.weatherEffect->SetActive(true);
  gv::core->meterManager->ResetMeter();
  gv::core->meterManager->UpdateMeter();
  pd::save();
}

void CarManager::KillBoard() {
  KillFX();
  Core& core = *gv::core;
  if (!core.activeBoard) return;
  gameObject().scene().Destroy(core.activeBoard->gameObject());
  core.activeBoard = nullptr;
  // Lanes die with their board; a later send must not reach back into it.
  previousSpawnData = nullptr;
  forcedSpawnData = nullptr;
}

void CarManager::KillFX() {
  const BoardBase* active = gv::core->activeBoard;
  if (active && active->weatherEffect) active->weatherEffect->SetActive(false);
}

void CarManager::Begin() {
  if (pd::saveData().firstOpen) tutorialCarState = 0;
  // Waiting for analytics events: GA.LogLevelStart(Core.activeBoard.boardID).
  AllowCollisionTrigger();
  SendCar();
}

void CarManager::ResetBoard(bool continueUsed, bool emptyBoard, bool noSend) {
  Core& core = *gv::core;
  const bool hadUsedContinue = core.hasUsedContinue;
  if (continueUsed) {
    speedIncrementer = std::max(speedIncrementer - kContinueRampCut, 0.0f);
    core.hasUsedContinue = true;
  } else {
    gv::score = 0;
    speedIncrementer = 0;
    core.hasUsedContinue = false;
  }
  ClearCars();
  CancelInvoke<&CarManager::SendCar>();
  CancelInvoke<&CarManager::AllowCollisionTrigger>();
  AllowCollisionTrigger();
  if (continueUsed) {
    if (emptyBoard) {
      core.hasUsedContinue = hadUsedContinue;
    } else {
      core.gameIsOver = false;
      gv::levelIsComplete = false;
      StartSendingDelayed();
    }
    core.RestartMusic();
  } else if (!noSend) {
    SendCar();
  }
}

void CarManager::StartSendingDelayed() {
  SendDelayedCar();
  gv::core->ToggleMusic(true, kResumeFadeSeconds);
  gv::core->FlashScore();
}

void CarManager::SendDelayedCar() { Invoke<&CarManager::SendCar>(kDelayedSendSeconds); }

void CarManager::DelayedSend() { SendDelayedCar(); }

void CarManager::SlowCars() {
  CancelInvoke<&CarManager::SendCar>();
  for (Car* car : cars) car->SlowCar();
}

void CarManager::ClearCars() {
  for (Car* car : cars) car->gameObject().SetActive(false);
}

void CarManager::End() { ClearCars(); }

void CarManager::SetAllowedCollisionTime(float amt) { AllowCollisionTime = amt; }

void CarManager::SetupIntersection(int) {
  ResetBoard(false, false, true);
  DelayedSend();
  SetupIntersectionDetails();
  AllowCollisionTrigger();
  gv::core->meterManager->UpdateMeter();
  gv::core->RestartMusic();
}
