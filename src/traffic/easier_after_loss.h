#pragma once
// The remote switch that makes the next run gentler after a lost one.
#include "game/gv.h"

inline bool EasierAfterLoss() { return gv::game_easier_on_loss == 1 && gv::didLose; }
