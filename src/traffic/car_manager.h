#pragma once
// The one traffic dispatcher of the game scene: the vehicle pool (made once,
// reused in turn), the board on screen, and the send chain, a timed
// invocation of SendCar that re-schedules itself after every send
// (send_car.cpp). Lives on "GameBoard", whose children the vehicles become.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "traffic/traffic_listener.h"

class BoardBase;
class Car;
class CarSpawn;

// What a run's traffic did, for the run report and the bot.
struct TrafficStats {
  int sent = 0;
  std::map<std::int32_t, int> sentByType;  // vehicles sent, by type id
  int crossings = 0;
  int crashes = 0;
  int taps = 0;
  double firstCrashTime = -1;  // game seconds; -1 before the first crash

  void CountCrash(double gameTime) {
    ++crashes;
    if (firstCrashTime < 0) firstCrashTime = gameTime;
  }
};

class CarManager : public engine::Component {
 public:
  static constexpr int kPoolSize = 25;
  static constexpr int kDebugPoolSize = 50;
  static constexpr float kVehicleScale = 0.492793f;
  // The scene object the dispatcher sits on and puts its vehicles under.
  static constexpr std::string_view kBoardObject = "GameBoard";

  engine::GameObject* board = nullptr;
  BoardBase* activeBoard = nullptr;  // the board on screen
  // Hears what the traffic does; set by the game, by default nobody.
  TrafficListener* listener = &TrafficListener::Unheard();
  std::vector<Car*> cars;
  std::int32_t carLoc = 0;
  double sendSpd = 3.0;
  float speedIncrementer = 0;
  CarSpawn* previousSpawnData = nullptr;
  std::int32_t sendCollisionState = -1;
  std::int32_t tutorialCarState = -1;
  float AllowCollisionTime = 5;
  CarSpawn* forcedSpawnData = nullptr;

  // A board id to play instead of the level's (the --board option); -1 for none.
  std::int32_t boardOverride = -1;
  TrafficStats stats;

  void Setup();
  void Begin();
  void MakeCars(int _amt);
  void SetupIntersectionDetails();
  void KillBoard();
  void KillFX();
  void ResetBoard(bool continueUsed, bool emptyBoard, bool noSend);
  void End();
  void ClearCars();
  void SlowCars();
  void StartSendingDelayed();
  void SendDelayedCar();
  void DelayedSend();
  void SetAllowedCollisionTime(float amt);
  void SetupIntersection(int intersectionType);
  bool RunIsOver() const { return listener->RunIsOver(); }

  // The send chain (send_car.cpp).
  void SendCar();
  void AllowCollisionTrigger();
  float GetLvl1CloseSpd(const std::string& _dir0, const std::string& _dir1);

 private:
  // The board id the current level plays on.
  std::int32_t LevelBoardID() const;
  // Puts pool vehicle V on the board with its look restored.
  void DressForSend(Car& vehicle);
  // Lane and type of this send, by the first-play state.
  CarSpawn* ChooseLane(Car& vehicle);
  // Starts a forced pair with this send's lane L.
  void StartPair(CarSpawn& lane);
  // Whether the traffic is eased after a lost run.
  bool EasierAfterLoss() const;
};
