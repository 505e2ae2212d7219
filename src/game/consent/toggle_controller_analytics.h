#pragma once
// The analytics toggle: it jumps between its states.
#include "game/consent/toggle_parts.h"

class ToggleControllerAnalytics : public ToggleParts {
 public:
  void Start() override;
  void Toggle(bool toggleStatus);
  // Takes the stored choice without redrawing.
  void CheckAnalyticsChoice();
};
