#include "game/new_game.h"

#include "game/dvr.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_variables.h"

void ResetForNewGame() {
  gv::ResetForNewGame();
  DVR::Reset();
  platform::remote_variables::Reset();
  platform::analytics().Reset();
  platform::advertising().Reset();
  pd::Bind(nullptr);
}
