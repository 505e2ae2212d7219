#include "engine/engine.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "platform/services/advertising.h"
#include "services/ga.h"

// Waiting for the debug menu: the per-frame hook whose ui switch shows or
// hides the star meter and MaxOverlay.

void Core::OnApplicationPause(bool isPaused) { platform::advertising().OnPause(isPaused); }

void Core::OnApplicationFocus(bool focus) {
  if (!focus && saveData.hasAcceptedGDPR == 0) GA::LogCustom("TestGA:QuitNoGDPR");
}

void Core::OnApplicationQuit() {
  if (saveData.hasAcceptedGDPR == 0) GA::LogCustom("TestGA:QuitNoGDPR");
}

void Core::OnDestroy() {
  if (gv::core == this) gv::core = nullptr;
  if (ButtonController::registered == this) ButtonController::registered = nullptr;
  if (engine().keys().listener() == this) engine().keys().SetListener(nullptr);
}
