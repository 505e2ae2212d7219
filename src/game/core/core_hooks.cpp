/*
 * Handles the engine's frame, pause, focus, quit and destroy hooks; losing focus and quitting log
 * the same event while hasAcceptedGDPR is 0, so one session can log it more than once.
 */
#include "engine/engine.h"
#include "game/core/core.h"
#include "game/settings/debug_menu.h"
#include "progression/meter_manager.h"
#include "state/gv.h"
#include "platform/services/advertising.h"
#include "platform/services/browser.h"
#include "services/ga.h"

void Core::Update() {
  platform::ReportPageOpeners();
  if (!gv::debugActive || !debugger) return;
  meterManager->starMeter->SetActive(debugger->ui);
  // The overlay is only switched off here; turning ui back on does not bring it back.
  if (!debugger->ui && MaxOverlay && !GameOverShown()) MaxOverlay->SetActive(false);
}

void Core::OnApplicationPause(bool isPaused) { platform::advertising().OnPause(isPaused); }

void Core::OnApplicationFocus(bool focus) {
  if (!focus && saveData.hasAcceptedGDPR == 0) GA::LogCustom("TestGA:QuitNoGDPR");
}

void Core::OnApplicationQuit() {
  if (saveData.hasAcceptedGDPR == 0) GA::LogCustom("TestGA:QuitNoGDPR");
}

// Each registration is cleared only while it still points at this object, so one that another
// object has since taken over survives.
void Core::OnDestroy() {
  if (gv::core == this) gv::core = nullptr;
  if (ButtonController::registered == this) ButtonController::registered = nullptr;
  if (engine().keys().listener() == this) engine().keys().SetListener(nullptr);
  if (engine().wheel().listener() == this) engine().wheel().SetListener(nullptr);
}
