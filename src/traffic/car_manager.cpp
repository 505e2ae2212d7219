/*
 * Owns the vehicle pool and the current board, and starts, restarts and stops the sending of
 * vehicles. Setup makes the pool and then the board; Begin must come after it, since it reads the
 * board's id. ResetBoard clears the road and decides whether sending resumes at once, after a
 * delay or not at all. Replacing a board goes through KillBoard, which also drops the lane
 * pointers that belonged to it.
 */
#include "traffic/car_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "services/ga.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "ui/util/util.h"

namespace {

constexpr double kDelayedSendSeconds = 1;
constexpr float kContinueRampCut = 0.5f;

}  // namespace

void CarManager::Setup() {
  speedIncrementer = 0;
  engine().physics().SetGravity({0, 0});
  board = gameObject().scene().Find(kBoardObject);
  MakeCars(gv::debugActive ? kDebugPoolSize : kPoolSize);
  SetupIntersectionDetails();
}

void CarManager::MakeCars(int _amt) {
  for (int i = 0; i < _amt; ++i) {
    engine::GameObject& instance = engine().resources().Instantiate("CarSender", gameObject().scene());
    Car& car = *instance.GetComponent<Car>();
    car.carManager = this;
    car.Setup();
    // Pool vehicles stay inactive until they are sent.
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
  // A level picked in level select wins over boardOverride, which in turn wins over the level's
  // own board.
  const std::int32_t id = gv::levelSelectActive != -1 ? gv::levelSelectActive : LevelBoardID();
  const std::string name = "board_" + std::to_string(id);
  engine::GameObject& instance = engine().resources().Instantiate(name, gameObject().scene());
  Util::trace("BOARD SHOULD BE SETTING UP " + name + "  " + instance.name());
  BoardBase& newBoard = *instance.GetComponent<BoardBase>();
  newBoard.carManager = this;
  activeBoard = &newBoard;
  gv::activeBoardID = newBoard.boardID;
  instance.SetActive(true);
  if (newBoard.logo) newBoard.logo->SetActive(false);
  newBoard.TurnOffSpawners();
  if (newBoard.weatherEffect) newBoard.weatherEffect->SetActive(true);
  listener->BoardReady(newBoard);
  pd::save();
}

void CarManager::KillBoard() {
  // Must run before activeBoard is cleared, as it reaches the weather effect through it.
  KillFX();
  if (!activeBoard) return;
  gameObject().scene().Destroy(activeBoard->gameObject());
  activeBoard = nullptr;
  gv::activeBoardID = -1;
  listener->BoardRemoved();
  // Lanes die with their board; a later send must not reach back into it.
  previousSpawnData = nullptr;
  forcedSpawnData = nullptr;
}

void CarManager::KillFX() {
  if (activeBoard && activeBoard->weatherEffect) activeBoard->weatherEffect->SetActive(false);
}

void CarManager::Begin() {
  if (pd::saveData().firstOpen) tutorialCarState = 0;
  GA::LogLevelStart(activeBoard->boardID);
  AllowCollisionTrigger();
  SendCar();
}

void CarManager::ResetBoard(bool continueUsed, bool emptyBoard, bool noSend) {
  if (continueUsed) {
    // A continue eases the ramp without resetting it: 0.8 drops to 0.3, and 0.3 stops at 0.
    speedIncrementer = std::max(speedIncrementer - kContinueRampCut, 0.0f);
  } else {
    gv::score = 0;
    speedIncrementer = 0;
  }
  // Emptying the board for the game-over screen leaves the run's continue as it was.
  if (!continueUsed || !emptyBoard) listener->RunRestarted(continueUsed);
  ClearCars();
  // A pending send would go on beside the one started below, leaving two chains running.
  CancelInvoke<&CarManager::SendCar>();
  CancelInvoke<&CarManager::AllowCollisionTrigger>();
  AllowCollisionTrigger();
  if (continueUsed) {
    // With emptyBoard the run stays complete and no send is scheduled; the road is only cleared.
    if (!emptyBoard) {
      gv::levelIsComplete = false;
      StartSendingDelayed();
    }
    listener->TrafficRestarted();
  } else if (!noSend) {
    SendCar();
  }
}

void CarManager::StartSendingDelayed() {
  SendDelayedCar();
  listener->RunResumed();
}

void CarManager::SendDelayedCar() { Invoke<&CarManager::SendCar>(kDelayedSendSeconds); }

void CarManager::DelayedSend() { SendDelayedCar(); }

void CarManager::SlowCars() {
  // Each send schedules the next, so cancelling the pending one ends the chain.
  CancelInvoke<&CarManager::SendCar>();
  for (Car* car : cars) car->SlowCar();
}

void CarManager::ClearCars() {
  for (Car* car : cars) car->gameObject().SetActive(false);
}

void CarManager::End() { ClearCars(); }

void CarManager::SetAllowedCollisionTime(float amt) { AllowCollisionTime = amt; }

void CarManager::SetupIntersection(int) {
  // Resets without sending because the board is about to be replaced. The reset cancels pending
  // sends, so the delayed send has to be scheduled after it; by the time it fires, a second later,
  // the new board is in place.
  ResetBoard(false, false, true);
  DelayedSend();
  SetupIntersectionDetails();
  AllowCollisionTrigger();
  listener->TrafficRestarted();
}
