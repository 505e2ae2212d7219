// What the result screens ask of the controller and what they report.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "services/ga.h"
#include "state/gv.h"

bool Core::CollectVideoAvailable() const { return VideoOffered(); }

bool Core::EnjoyingPromptShown() const { return EnjoyingPopup && EnjoyingPopup->activeSelf(); }

void Core::LevelCompleteShown(int level, int cash) { GA::LogLevelComplete(level, cash); }

void Core::CashPaid(int jackpot) {
  GA::LogCollectGold(jackpot);
  // A single collect has no jackpot: it pays the level's cash as it is.
  runListener->CashPaidOut(jackpot > 0 ? jackpot : gv::cashCollectedThisLevel);
}
