#pragma once
// The screens between runs, for the controller that drives them all.
#include "game/results/complete_popup.h"
#include "game/results/game_over.h"
#include "game/results/level_one_complete.h"
#include "game/results/tolls_popup.h"
