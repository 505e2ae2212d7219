// The send chain: each SendCar puts the pool's next vehicle on a lane and,
// as a rule, schedules the next SendCar. Every few seconds it sends a forced
// pair of vehicles on crossing lanes.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/number_text.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "ui/util/util.h"

namespace {

constexpr float kBaseSpeed = 1.2f;
constexpr float kMinPause = 0.3f;
constexpr float kDefaultRampStep = 0.1f;
constexpr float kRampKnee = 1.5f;
constexpr float kRampStepPastKnee = 0.02f;
constexpr int kFirstTutorialType = 1, kSecondTutorialType = 0;
constexpr std::size_t kFirstTutorialLane = 0, kSecondTutorialLane = 2;

// Names must match exactly; a lane such as "up2" finds no entry and its partner follows with no
// delay.
struct CloseCall {
  std::string_view first, partner;
  float delay;
};
// Partner delays of the first level's scripted close calls, by exact lane name.
constexpr std::array<CloseCall, 8> kCloseCalls{{
    {"up", "left", 1.4f},
    {"up", "right", 0.6f},
    {"down", "left", 0.9f},
    {"down", "right", 2.2f},
    {"left", "up", 1.4f},
    {"left", "down", 2.0f},
    {"right", "up", 1.6f},
    {"right", "down", 0.4f},
}};

}  // namespace

// One link of the chain. When the run is over or the level complete it returns without scheduling
// anything, so the chain ends until SendCar is called from elsewhere.
void CarManager::SendCar() {
  if (RunIsOver() || gv::levelIsComplete) return;
  // The pool is a ring and must not be empty. Its vehicles are reused in order whatever state they
  // were left in, which is why DressForSend resets them first.
  Car& vehicle = *cars[static_cast<std::size_t>(carLoc)];
  DressForSend(vehicle);
  for (engine::GameObject* ignored : activeBoard->ignoreColliders)
    if (auto* box = ignored->GetComponent<engine::BoxCollider>())
      engine::Physics::IgnoreCollision(*vehicle.bodyShape, *box);

  CarSpawn* lane = ChooseLane(vehicle);
  // Keeps two vehicles in a row off one lane where the lane lists an alternative. This comes
  // before the forced lane, so a scripted partner is never swapped.
  if (lane == previousSpawnData) lane = lane->GetOpposite();
  // Overrides the lane just drawn, because the delay of this send was chosen for exactly this
  // partner. It is used once.
  if (forcedSpawnData) {
    lane = forcedSpawnData;
    forcedSpawnData = nullptr;
  }

  // Taken before the ramp step below, so speed and pause of one send rest on the same value. At 1,
  // the speed is 1.7 to 2.2 before the board's modifier.
  const float inc = speedIncrementer;
  engine::Random& random = engine().random();
  const float speed = kBaseSpeed + random.Range(0.5f * inc, inc) + activeBoard->GetVelocityModifier(lane);
  const float debugFactor = listener->Switches().doubleCarSpeed ? 2.0f : 1.0f;
  vehicle.BeginCar(carLoc, lane, speed * debugFactor);
  ++stats.sent;
  ++stats.sentByType[vehicle.randomChoice];
  previousSpawnData = lane;
  carLoc = (carLoc + 1) % static_cast<std::int32_t>(cars.size());

  // The cut grows with the square of the ramp: at 1 the pause shrinks by up to 0.5, at 2 by up to
  // 2.
  float pause = static_cast<float>(sendSpd) - inc * random.Range(0.0f, 0.5f * inc);
  if (EasierAfterLoss()) pause += 1;
  // State 0 means a pair is due, 1 that its partner comes next, and -1 is the ordinary chain. With
  // 0 the next send is left to StartPair, or two chains would run side by side.
  if (sendCollisionState != 0) {
    if (tutorialCarState == 1) {
      // The tutorial restarts the chain itself.
      previousSpawnData = nullptr;
      tutorialCarState = -1;
    } else {
      // The floor applies before the debug factor, so at double speed the shortest pause is 0.15.
      Invoke<&CarManager::SendCar>(std::max(pause, kMinPause) / debugFactor);
      sendCollisionState = -1;
      if (tutorialCarState == 0) tutorialCarState = 1;
    }
  }
  if (sendCollisionState == 0) StartPair(*lane);
  if (sendCollisionState == 1) return;  // the first of a pair leaves the ramp alone

  // -1 stands for no override, so an override of 0 is honoured and holds the ramp still up to the
  // knee.
  const float step = activeBoard->sendSpeedOverride != -1 ? activeBoard->sendSpeedOverride : kDefaultRampStep;
  // With the default step, 1.45 goes to 1.55, and from there each send adds only 0.02.
  if (sendCollisionState == -1) speedIncrementer += speedIncrementer > kRampKnee ? kRampStepPastKnee : step;
  if (EasierAfterLoss()) speedIncrementer = 0;
}

void CarManager::DressForSend(Car& vehicle) {
  engine::GameObject& object = vehicle.gameObject();
  object.SetActive(true);
  object.SetParent(board, true);
  // A sinking or turning vehicle's tweens must not outlive its last send.
  engine().tweens().KillAll(object, false);
  vehicle.renderer->color = Util::GetColor("FFFFFF", 1);
  vehicle.flashOverlay->color.a = 0;
  object.transform().localScale = {kVehicleScale, kVehicleScale, kVehicleScale};
}

// Also sets the vehicle's type and uses up the forced type and the pair state. Tutorial sends
// return early and leave both untouched. The board needs at least three spawners for them, as at()
// throws on a missing index.
CarSpawn* CarManager::ChooseLane(Car& vehicle) {
  if (tutorialCarState == 0) {
    vehicle.SetRandomCar(kFirstTutorialType);
    return activeBoard->carSpawners.at(kFirstTutorialLane);
  }
  if (tutorialCarState == 1) {
    vehicle.SetRandomCar(kSecondTutorialType);
    return activeBoard->carSpawners.at(kSecondTutorialLane);
  }
  if (gv::forcedCar == -1) {
    vehicle.SetRandomCar(-1);
  } else {
    vehicle.SetRandomCar(gv::forcedCar);
    gv::forcedCar = -1;
  }
  if (sendCollisionState != 1) return activeBoard->GetRandomSpawner();
  // Cleared here so that SendCar treats the partner as an ordinary send, schedules the next one
  // and steps the ramp.
  sendCollisionState = -1;
  // A pair whose first vehicle was a tutorial one has no previous lane to cross.
  return previousSpawnData ? previousSpawnData->GetCollider() : activeBoard->GetRandomSpawner();
}

// Schedules the partner and the moment when the next pair may start. The partner follows with no
// delay, except in a scripted close call: "up" met by "left" waits 1.4.
void CarManager::StartPair(CarSpawn& lane) {
  sendCollisionState = 1;
  const std::int32_t level = pd::saveData().activeLevel;
  Util::trace("CLOSE CHECK: " + engine::ShortestText(gv::level_one_close) + "  " + std::to_string(level));
  float delay = 0;
  if (gv::level_one_close == 1 && level == 0) {
    // GetCollider draws at random, so the result is kept for the coming send; a second draw could
    // give a lane that does not fit the delay.
    forcedSpawnData = lane.GetCollider();
    delay = GetLvl1CloseSpd(lane.direction, forcedSpawnData->direction);
  }
  Invoke<&CarManager::SendCar>(delay);
  // After a loss pairs come less often: a time of 4 with crash_less_on_loss at 0.5 becomes 6.
  const float allowance =
      gv::didLose ? AllowCollisionTime * (1 + static_cast<float>(gv::crash_less_on_loss)) : AllowCollisionTime;
  Util::trace("COLLISION TIME IS:: " + engine::ShortestText(allowance));
  Invoke<&CarManager::AllowCollisionTrigger>(allowance);
  // SendCar makes this same step for an ordinary send; either way the next send is the second
  // tutorial vehicle.
  if (tutorialCarState == 0) tutorialCarState = 1;
}

// Stricter than the free function of the same name, as the board must also force pairs. Inside
// this class the name means this one.
bool CarManager::EasierAfterLoss() const {
  return gv::game_easier_on_loss == 1 && gv::didLose && activeBoard->forceCollision;
}

// Runs from the timer set in StartPair, by which time the board may be gone.
void CarManager::AllowCollisionTrigger() {
  if (!activeBoard) return;
  sendCollisionState = activeBoard->forceCollision ? 0 : -1;
}

float CarManager::GetLvl1CloseSpd(const std::string& _dir0, const std::string& _dir1) {
  Util::trace("DIRS: " + _dir0 + "  " + _dir1);
  for (const CloseCall& call : kCloseCalls)
    if (call.first == _dir0 && call.partner == _dir1) return call.delay;
  return 0;
}
