// The settings popup and the debug menu: their buttons, the reduced-motion
// choice kept beside the save, and the debug switches the traffic and the
// meter ask for.
#include <numeric>
#include <string>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/settings/debug_menu.h"
#include "game/settings/preferences.h"
#include "game/settings/settings_screen.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "platform/services/browser.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/util/util.h"

namespace {

constexpr std::int64_t kDebugCash = 99999999;
constexpr int kDebugViewPresses = 10;

// Several types may share a handler that then reads the type: the two pages go to OpenPage, the
// four debug switches to ToggleDebugSwitch.
constexpr Core::Command kSettingsRows[] = {
    {"openSettings", &Core::OpenSettings},
    {"closeSettings", &Core::CloseSettings},
    {"haptics", &Core::ToggleHaptics},
    {"toggleAudio", &Core::ToggleAudio},
    {"reducedMotion", &Core::ToggleReducedMotion},
    {"privacy", &Core::OpenPage},
    {"terms", &Core::OpenPage},
    {"debugOpen", &Core::OpenDebugMenu},
    {"debugClose", &Core::CloseDebugMenu},
    {"debugCollide", &Core::ToggleDebugSwitch},
    {"debugCanLevelUp", &Core::ToggleDebugSwitch},
    {"debugDoubleSpeed", &Core::ToggleDebugSwitch},
    {"debugUI", &Core::ToggleDebugSwitch},
    {"debugGiveCash", &Core::DebugGiveCash},
    {"debugUnlockAll", &Core::DebugUnlockAll},
    {"debugView", &Core::DebugView},
};

struct DebugToggle {
  std::string_view type;
  void (DebugMenu::*toggle)();
};
// These types must also stand in kSettingsRows, or their buttons never reach ToggleDebugSwitch.
constexpr DebugToggle kDebugToggles[] = {
    {"debugCollide", &DebugMenu::ToggleCollisions},
    {"debugCanLevelUp", &DebugMenu::ToggleCanLevel},
    {"debugDoubleSpeed", &DebugMenu::ToggleDoubleSpeed},
    {"debugUI", &DebugMenu::ToggleUI},
};

void Haptic() { Util::Vibrate(platform::HapticPattern::Selection); }

}  // namespace

const std::span<const Core::Command> Core::kSettingsCommands = kSettingsRows;

void Core::OpenSettings(std::string_view, BaseButton&) {
  settingsScreen->Open();
  Haptic();
}

void Core::CloseSettings(std::string_view, BaseButton&) {
  settingsScreen->Close();
  Haptic();
}

// The haptic comes after the flip, so only switching on is felt.
void Core::ToggleHaptics(std::string_view, BaseButton&) {
  saveData.haptics = !saveData.haptics;
  settingsScreen->UpdateHaptics();
  Haptic();
  pd::save();
}

void Core::ToggleAudio(std::string_view, BaseButton&) {
  // Unlike in ToggleHaptics, the place of the haptic does not matter here, as the flip leaves
  // saveData.haptics alone.
  Haptic();
  saveData.audioEnabled = !saveData.audioEnabled;
  settingsScreen->UpdateAudio();
  pd::save();
}

// Kept beside the save, not in it: a phone's reader of the record must still read it.
void Core::ToggleReducedMotion(std::string_view, BaseButton&) {
  Haptic();
  engine().reducedMotion = !engine().reducedMotion;
  settingsScreen->UpdateMotion();
  // Without a data folder nothing is written, and the choice lasts only as long as the engine
  // runs.
  if (const auto folder = DataManager::DataFolder()) WritePreferences(*folder, {engine().reducedMotion});
}

void Core::OpenPage(std::string_view type, BaseButton&) {
  Haptic();
  // Every type but "privacy" opens the terms, so a third page needs its own case here as well as a
  // row in the table.
  platform::OpenAddress(type == "privacy" ? gv::privacyPolicyAddress : gv::termsAddress);
}

void Core::OpenDebugMenu(std::string_view, BaseButton&) {
  // The two popups swap places, and CloseDebugMenu swaps them back, so the player returns to the
  // settings.
  DebugPopup->SetActive(true);
  SettingsPopup->SetActive(false);
}

void Core::CloseDebugMenu(std::string_view, BaseButton&) {
  DebugPopup->SetActive(false);
  SettingsPopup->SetActive(true);
}

void Core::ToggleDebugSwitch(std::string_view type, BaseButton&) {
  // A type without a row falls through and changes nothing.
  for (const DebugToggle& toggle : kDebugToggles)
    if (toggle.type == type) (debugger->*toggle.toggle)();
}

// Neither grant is saved here: the next save takes it along.
void Core::DebugGiveCash(std::string_view, BaseButton&) { saveData.gold = kDebugCash; }

void Core::DebugUnlockAll(std::string_view, BaseButton&) {
  // Owned cars are stored as indices. The list is refilled with as many zeros as there are car
  // types and then counted up, so four types give 0, 1, 2, 3, with no duplicates from cars owned
  // before.
  saveData.carsOwned.assign(Cars::carTypes().size(), 0);
  std::iota(saveData.carsOwned.begin(), saveData.carsOwned.end(), 0);
}

void Core::DebugView(std::string_view, BaseButton&) {
  // The count goes up before the comparison, so starting from zero the tenth press shows the text.
  // Nothing here resets it, and later presses just show it again.
  if (++debugCount >= kDebugViewPresses) settingsScreen->debugTxt->gameObject().SetActive(true);
}

void Core::LoadPreferences() {
  const auto folder = DataManager::DataFolder();
  // The folder is tested first, so the file is read only if there is one; otherwise reduced motion
  // is off. The screen is updated afterwards to match.
  engine().reducedMotion = folder && ReadPreferences(*folder).reducedMotion;
  settingsScreen->UpdateMotion();
}

// With no debug menu the result of DebugSwitches::Rules() stands in, so callers need no null test
// of their own.
const DebugSwitches& Core::Switches() const { return debugger ? *debugger : DebugSwitches::Rules(); }
