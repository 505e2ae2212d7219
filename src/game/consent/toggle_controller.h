#pragma once
// The agreement toggle: it slides between its states, and the page's play
// button can be pressed only while it is on.
#include "game/consent/toggle_parts.h"

class BaseButton;

class ToggleController : public ToggleParts {
 public:
  BaseButton* playButton = nullptr;  // set in the scene
  // The slide's fraction, shared by every agreement toggle.
  static inline float t = 0;

  void Start() override;
  void Update() override;
  // Starts the slide toward the other state.
  void Switching() { switching = true; }

 private:
  // The play button's colour and whether a press reaches it.
  void DrawPlayButton(bool on);
};
