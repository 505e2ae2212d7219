#pragma once
// What the traffic tells the game around it: the board on screen, crossings,
// crashes and near misses, and the run going on after a continue. The game's
// controller implements it; without one the traffic runs on its own and a
// run never counts as over.
#include <string>

#include "state/debug_switches.h"

namespace engine {
class GameObject;
}
class BoardBase;

class TrafficListener {
 public:
  virtual ~TrafficListener() = default;

  // The dispatcher put this board on screen; it is set up and active.
  virtual void BoardReady(BoardBase&) {}
  // The board on screen is gone.
  virtual void BoardRemoved() {}
  // A vehicle of type `carId` crossed its goal line on the lane `direction`.
  virtual void VehicleCrossed(engine::GameObject& /*vehicle*/, int /*carId*/, const std::string& /*direction*/) {}
  virtual void VehicleCrashed() {}
  // A booster tap pushed the vehicle: its speed grows by `speedGain` (0.05 is 5 %).
  virtual void VehicleBoosted(engine::GameObject& /*vehicle*/, float /*speedGain*/) {}
  // Two vehicles of crossing streams passed close by each other.
  virtual void NearMiss() {}
  // A crash cut the near miss short.
  virtual void NearMissEnded() {}
  // A board reset for a new run, or for a continue of this one.
  virtual void RunRestarted(bool /*continued*/) {}
  // The continued run's traffic starts again.
  virtual void RunResumed() {}
  // The traffic starts over on a reset board, fresh or continued.
  virtual void TrafficRestarted() {}
  // While true no vehicle is sent or scores and no danger arrow flashes.
  virtual bool RunIsOver() const { return false; }
  // The debug menu's switches of collisions, scoring and speed.
  virtual const DebugSwitches& Switches() const { return DebugSwitches::Rules(); }

  // Hears nothing; where a dispatcher's listener starts.
  static TrafficListener& Unheard() {
    static TrafficListener unheard;
    return unheard;
  }
};
