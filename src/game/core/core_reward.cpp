// What the rewarded videos report: the music goes quiet under a video, and
// the reward of a closed one goes to the run lifecycle.
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "services/ga.h"
#include "state/gv.h"

void Core::RewardVideoShowing() { ToggleMusic(false, 0); }

void Core::ContinueRewarded() { PostContinue(false); }

void Core::CollectRewarded() { GiveReward(); }

void Core::GiveReward() {
  GA::LogCustom(gv::megaCollectActive ? "Reward4x" : "Reward2x");
  completePopup->Close();
  ShowGameOver();
}
