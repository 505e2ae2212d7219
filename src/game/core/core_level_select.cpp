// The level select: opened from the game-over screen and again after every
// replay, an entry starts an endless run on its board until the first crash.
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/levelselect/level_select.h"
#include "progression/meter_manager.h"
#include "services/ga.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {
// Both kinds of entry share PlayEntry, which tells them apart by the type string, so the spelling
// here must match its comparison.
constexpr Core::Command kLevelSelectRows[] = {
    {"levelSelectBtn", &Core::OpenLevelSelect}, {"levelSelectBack", &Core::CloseLevelSelect},
    {"viewRegular", &Core::ViewRegular},        {"viewExclusive", &Core::ViewExclusive},
    {"levelEntry", &Core::PlayEntry},           {"levelEntryExclusive", &Core::PlayEntry},
};
}  // namespace

const std::span<const Core::Command> Core::kLevelSelectCommands = kLevelSelectRows;

void Core::OpenLevelSelect(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  ShowLevelSelect();
}

// The overlay hidden here comes back on either way out: CloseLevelSelect shows it, and so does
// ContinueRetry when a run starts.
void Core::ShowLevelSelect() {
  if (MaxOverlay) MaxOverlay->SetActive(false);
  levelSelect->Open();
}

void Core::CloseLevelSelect(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  levelSelect->Close();
  if (MaxOverlay) MaxOverlay->SetActive(true);
  // Back to the goal bar of regular play.
  meterManager->UpdateMeter();
}

void Core::ViewRegular(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  levelSelect->ViewRegularLevels();
}

void Core::ViewExclusive(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  levelSelect->ViewExclusiveLevels();
}

void Core::PlayEntry(std::string_view type, BaseButton& button) {
  Util::Vibrate(platform::HapticPattern::Selection);
  // The button must sit directly below the object that holds the LevelSelectEntry.
  const LevelSelectEntry& entry = *button.gameObject().parent()->GetComponent<LevelSelectEntry>();
  const bool exclusive = type == "levelEntryExclusive";
  (exclusive ? gv::rawLevelSelectExclusiveID : gv::rawLevelSelectID) = entry.rawIDLoc;
  // Two ids are at work: the button's myID picks what is played, while the entry's rawIDLoc is
  // what is remembered in gv and logged.
  PlayLevelSelectLevel(button.myID, false);
  GA::LogInfiniteStart(static_cast<float>(entry.rawIDLoc), exclusive);
}

void Core::PlayLevelSelectLevel(int id, bool) {
  // Stored before PostRetry, which can reset the board within this same call. The ordinary Retry
  // writes -1 here, which marks a run not started from the level select.
  gv::levelSelectActive = id;
  PostRetry();
}
