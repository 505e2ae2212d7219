/*
 * Keeps the analytics toggle in step with the shared analyticsOn choice, from which isOn is read
 * back.
 */
#include "game/consent/toggle_controller_analytics.h"

#include "game/consent/persistent_data.h"

void ToggleControllerAnalytics::Start() {
  TakeParts();
  // The shared choice replaces the scene's isOn.
  isOn = persistentData->analyticsOn;
  Draw(isOn);
}

void ToggleControllerAnalytics::Toggle(bool toggleStatus) {
  persistentData->analyticsOn = toggleStatus;
  Draw(toggleStatus);
  isOn = persistentData->analyticsOn;
}

void ToggleControllerAnalytics::CheckAnalyticsChoice() { isOn = persistentData->analyticsOn; }
