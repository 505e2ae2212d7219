#pragma once
// The debug menu's switches of the run's rules, each labelled with its state.
// They hold for the run and are never saved.
#include "engine/scene/component.h"
#include "state/debug_switches.h"

namespace engine {
class Text;
}

class DebugMenu : public engine::Component, public DebugSwitches {
 public:
  // The switches' labels, set in the scene.
  engine::Text* collisionsTxt = nullptr;
  engine::Text* noLevelUpTxt = nullptr;
  engine::Text* doubleSpeedTxt = nullptr;
  engine::Text* uiTxt = nullptr;

  // Each flips its switch and relabels it.
  void ToggleCollisions();
  void ToggleCanLevel();
  void ToggleDoubleSpeed();
  void ToggleUI();
  // Every label shows its switch as it is now.
  void LabelAll();
};
