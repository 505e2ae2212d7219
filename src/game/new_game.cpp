/*
 * Runs one fixed list of resets, most of them handed to the code that owns the state and two
 * written straight into class statics; it keeps nothing itself, so calling it again simply repeats
 * the work.
 */
#include "game/new_game.h"

#include "engine/caches.h"
#include "game/consent/toggle_controller.h"
#include "game/dvr.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_variables.h"
#include "progression/cars.h"
#include "services/is.h"
#include "state/gv.h"
#include "ui/display/button_controller.h"

void ResetForNewGame() {
  gv::ResetForNewGame();
  DVR::Reset();
  platform::remote_variables::Reset();
  platform::analytics().Reset();
  platform::advertising().Reset();
  IS::ResetForNewGame();
  pd::Reset();
  ButtonController::registered = nullptr;
  Localizer::Reset();
  engine::ResetCaches();
  Cars::ForgetTypes();
  ToggleController::t = 0;
}
