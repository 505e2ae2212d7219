// What the result screens ask of the controller and what they report.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "services/ga.h"

bool Core::CollectVideoAvailable() const { return VideoOffered(); }

bool Core::EnjoyingPromptShown() const { return EnjoyingPopup && EnjoyingPopup->activeSelf(); }

void Core::LevelCompleteShown(int level, int cash) { GA::LogLevelComplete(level, cash); }

void Core::CashPaid(int jackpot) { GA::LogCollectGold(jackpot); }
