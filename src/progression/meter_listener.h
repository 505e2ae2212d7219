#pragma once
// What the star meter asks of the game around it and the one thing it tells:
// that the points reached the level's goal.
#include "state/debug_switches.h"

class MeterListener {
 public:
  virtual ~MeterListener() = default;

  // The meter has started its celebration; the level is complete.
  virtual void GoalReached() {}
  // A near miss after the end of a run earns nothing.
  virtual bool RunIsOver() const { return false; }
  // The level's cash does not pop under the game-over screen.
  virtual bool GameOverShown() const { return false; }
  // With collisions switched off in the debug menu close calls count neither.
  virtual const DebugSwitches& Switches() const { return DebugSwitches::Rules(); }

  // Hears nothing; where a meter's listener starts.
  static MeterListener& Unheard() {
    static MeterListener unheard;
    return unheard;
  }
};
