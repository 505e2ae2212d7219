#pragma once
// The star meter of the play screen: the bar from this level's number to the
// next, the run's points, the level's cash and the close-call flash. When the
// points reach the level's goal it celebrates and tells its listener.
#include "engine/scene/component.h"
#include "progression/meter_listener.h"

namespace engine {
class ParticleSystem;
}
class BaseObj;
class Txt;

class MeterManager : public engine::Component {
 public:
  // The size the meter's texts rest at; their pops shrink back to it.
  static constexpr float kTextScale = 0.0092f;

  // Set in the scene.
  engine::GameObject* starMeter = nullptr;  // the whole meter; shown and hidden by the controller
  engine::GameObject* meterFill = nullptr;  // the bar group, regular play
  engine::GameObject* meterCount = nullptr;  // the counter group, level-select replay
  Txt* meterScore = nullptr;
  BaseObj* EndCircle = nullptr;
  Txt* startTxt = nullptr;
  Txt* endTxt = nullptr;
  Txt* cashScoreTxt = nullptr;
  Txt* niceTxt = nullptr;
  BaseObj* fill = nullptr;  // its horizontal scale is the progress
  // Confetti bursts of a full meter.
  engine::ParticleSystem* popper0 = nullptr;
  engine::ParticleSystem* popper1 = nullptr;
  engine::ParticleSystem* popper2 = nullptr;
  // Set by the game; the default hears nothing.
  MeterListener* listener = &MeterListener::Unheard();

  void ResetMeter();
  void UpdateMeter();
  void TriggerCloseCall();
  void DelayedCloseCall();
  void KillCloseCall();
  void FirePopper0();
  void FirePopper1();
  void FirePopper2();

 private:
  void PopCash();
  void CompleteLevel();
  void FirePopper(engine::ParticleSystem* popper);
};
