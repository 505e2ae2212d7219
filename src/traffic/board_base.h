#pragma once
// The component on a board's root: board-wide flags, the spawn lanes, cash
// lines, danger arrows, logo and the colliders vehicles ignore. Built from a
// board file (traffic/board_file); the defaults are a board before its data.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "traffic/line_data.h"

class CarManager;
class CarSpawn;

class BoardBase : public engine::Component {
 public:
  static constexpr std::size_t kCashLineSlots = 8;

  CarManager* carManager = nullptr;  // the dispatcher that put the board on screen
  std::int32_t boardID = -1;
  bool forceCollision = true;
  bool turningLevel = false;
  bool boostLevel = false;
  float sendSpeedOverride = -1;  // -1: the dispatcher's default ramp step
  engine::GameObject* DangerArrow = nullptr;
  engine::GameObject* DangerArrow2 = nullptr;
  bool skipFirstDanger = true;
  std::vector<engine::GameObject*> ignoreColliders;  // objects with a BoxCollider
  engine::GameObject* logo = nullptr;
  engine::GameObject* weatherEffect = nullptr;  // its particles play while the board is on screen
  std::vector<engine::GameObject*> cashLines = std::vector<engine::GameObject*>(kCashLineSlots);
  std::vector<engine::GameObject*> cashLinesInactive = std::vector<engine::GameObject*>(kCashLineSlots);
  std::vector<CarSpawn*> carSpawners;
  std::vector<float> velocityModifiers;  // one per lane, same position

  // 0 for a lane that is not on this board.
  float GetVelocityModifier(const CarSpawn* spawnData) const;
  void SetCashLinesActive();
  void TurnOffSpawners();
  CarSpawn* GetRandomSpawner();
  LineData GetLine(const std::string& direction) const;
  void FlashDanger();
  void FlashDanger2();
  void FlashLoop();
  void FlashLoop2();
  // While the run is over the danger arrows rest.
  bool RunIsOver() const;

  // The board that holds `object`, itself or an ancestor; null for none.
  static BoardBase* Holding(engine::GameObject& object);

 private:
  // Swallows the first request of either kind on a new board.
  bool TakeFlashRequest();
};
