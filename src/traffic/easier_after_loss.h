#pragma once
// The remote switch that makes the next run gentler after a lost one.
#include "state/gv.h"

inline bool EasierAfterLoss() { return gv::game_easier_on_loss == 1 && gv::didLose; }
