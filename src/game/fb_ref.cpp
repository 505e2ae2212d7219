/*
 * Copies the three remote tuning numbers into gv as doubles, and into a debug text if one is
 * wired.
 */
#include "game/fb_ref.h"

#include "engine/core/number_text.h"
#include "game/dvr.h"
#include "state/gv.h"

void FBRef::Setup() { UpdateValues2(); }

void FBRef::UpdateValues2() {
  gv::level_one_close = static_cast<double>(DVR::LEVEL_ONE_CLOSE());
  gv::game_easier_on_loss = static_cast<double>(DVR::GAME_EASIER_ON_LOSS());
  gv::crash_less_on_loss = static_cast<double>(DVR::CRASH_LESS_ON_LOSS());
  // The gv values are already set here, so a missing text costs only the read-out.
  if (!debugTxt) return;
  debugTxt->text = engine::ShortestText(gv::level_one_close) + ":" + engine::ShortestText(gv::game_easier_on_loss) +
                   ":" + engine::ShortestText(gv::crash_less_on_loss);
}
