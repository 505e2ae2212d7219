#pragma once
// The settings popup's switches for sound and haptics: the saved choice takes
// effect here, and each switch's picture shows its state.
#include "engine/scene/component.h"

class BaseButton;

class SettingsScreen : public engine::Component {
 public:
  // Set in the scene.
  BaseButton* hapticsButton = nullptr;
  BaseButton* noteButton = nullptr;

  void UpdateHaptics();
  // Off holds every sound of the game where it is (the listener pause).
  void UpdateAudio();
};
