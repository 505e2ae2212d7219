#pragma once
// Hands the settings' switches to gv, the remote-variable package and the
// stand-in services, and the rewarded-video key to IS. Run at boot after
// gv::ResetForNewGame, before the game scene starts.
#include "platform/services/settings.h"

void ApplySettings(const platform::Settings& settings);
