#pragma once
// The debug menu's switches of a run's rules, read by the traffic and the
// meter through their listeners. Fresh switches play by the rules.
struct DebugSwitches {
  bool canCollide = true;  // a crash ends the run and close calls count
  bool canLevel = true;  // a vehicle past its goal line scores
  bool doubleCarSpeed = false;  // vehicles go twice as fast and come after half the pause
  bool ui = true;  // the star meter and the overlay show while debugging

  // The rules as they are without a debug menu.
  static const DebugSwitches& Rules() {
    static const DebugSwitches rules;
    return rules;
  }
};
