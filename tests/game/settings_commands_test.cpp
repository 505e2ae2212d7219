// Every command of the settings popup and the debug menu, pressed where it is
// offered and followed to what it does, with the haptic it gives.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/run_fixture.h"
#include "game/settings/debug_menu.h"
#include "game/settings/preferences.h"
#include "game/settings/settings_screen.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::Shown;

// The table's checks are handed the controller alone, so they get at the clock, the audio and the
// motion flag through the current engine.
engine::Engine& Engine() { return engine::Engine::Current(); }
// The checks read a switch's state from its button's opacity: 1 for on and 0.5 for off.
float Alpha(const BaseButton* button) { return button->_img->color.a; }

void OpenSettings(Core& core) { core.settingsScreen->Open(); }
// Sets up what the debug menu's own button leads to without pressing it: settings opened first,
// then the two popups swapped. A broken debugOpen command therefore fails its own row and not the
// rows that start from the menu.
void OpenDebug(Core& core) {
  OpenSettings(core);
  core.DebugPopup->SetActive(true);
  core.SettingsPopup->SetActive(false);
}
// Lets a row start from the game as launched while the test calls arrange without a null check.
void Nothing(Core&) {}

// The test runs arrange, then the press, then reached. Haptics are counted from just before the
// press, so those given while arranging do not add to the number.
struct CommandCase {
  const char* name;
  const char* type;
  void (*arrange)(Core& core);
  bool (*reached)(const Core& core);
  int haptics;  // selection haptics felt
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

// A switch pressed straight after launch goes off, because the record starts with haptics and
// sound on. The rows for switching on must therefore switch off first.
const CommandCase kCommands[] = {
    {"OpenSettingsStopsTimeAndHidesTheOverlay", "openSettings", Nothing,
     [](const Core& core) {
       return Shown(core.SettingsPopup) && Engine().clock().timeScale == 0 && !Shown(core.MaxOverlay);
     },
     1},
    {"CloseSettingsRestartsTimeAndShowsTheOverlay", "closeSettings", OpenSettings,
     [](const Core& core) {
       return !Shown(core.SettingsPopup) && Engine().clock().timeScale == 1 && Shown(core.MaxOverlay);
     },
     1},
    {"HapticsOnIsFelt", "haptics",
     [](Core& core) {
       // The field is changed behind the screen's back, so UpdateHaptics follows to bring the
       // button in line. The full opacity checked afterwards is then the work of the press.
       core.saveData.haptics = false;
       core.settingsScreen->UpdateHaptics();
     },
     [](const Core& core) { return core.saveData.haptics && Alpha(core.settingsScreen->hapticsButton) == 1; },
     1},
    {"HapticsOffIsNotFelt", "haptics", Nothing,
     [](const Core& core) {
       // Pressed from on, the command leaves haptics off and gives none, while the row above goes
       // from off to on and gives one: the state after the press decides.
       return !core.saveData.haptics && Alpha(core.settingsScreen->hapticsButton) == 0.5f;
     },
     0},
    {"SoundOffPausesTheAudio", "toggleAudio", Nothing,
     [](const Core& core) {
       return !core.saveData.audioEnabled && Engine().audio().paused() &&
              Alpha(core.settingsScreen->noteButton) == 0.5f;
     },
     1},
    {"SoundOnResumesTheAudio", "toggleAudio",
     [](Core& core) {
       // The engine's audio has to be paused along with the record, or the later check that it is
       // not paused would hold before the press too.
       core.saveData.audioEnabled = false;
       core.settingsScreen->UpdateAudio();
     },
     [](const Core& core) {
       return core.saveData.audioEnabled && !Engine().audio().paused() &&
              Alpha(core.settingsScreen->noteButton) == 1;
     },
     1},
    {"ReducedMotionIsSwitchedOnAndKeptBesideTheSave", "reducedMotion", Nothing,
     [](const Core& core) {
       // Looks in three places: the live flag, the button, and the preferences read back from the
       // save folder, which shows the press wrote them to disk.
       return Engine().reducedMotion && Alpha(core.settingsScreen->motionButton) == 1 &&
              ReadPreferences(*DataManager::DataFolder()).reducedMotion;
     },
     1},
    {"DebugOpenReplacesTheSettings", "debugOpen", OpenSettings,
     [](const Core& core) {
       // Time must stay stopped although the settings popup has closed, since the debug menu has
       // taken its place.
       return Shown(core.DebugPopup) && !Shown(core.SettingsPopup) && Engine().clock().timeScale == 0;
     },
     0},
    {"DebugCloseBringsTheSettingsBack", "debugClose", OpenDebug,
     [](const Core& core) { return !Shown(core.DebugPopup) && Shown(core.SettingsPopup); }, 0},
    {"DebugCollideSwitchesCollisionsOff", "debugCollide", OpenDebug,
     [](const Core& core) {
       // Flag and label are checked together, as a label left behind would misreport the switch to
       // whoever is debugging.
       return !core.debugger->canCollide && core.debugger->collisionsTxt->text == "Collisions: Off";
     },
     0},
    {"DebugCanLevelUpSwitchesScoringOff", "debugCanLevelUp", OpenDebug,
     [](const Core& core) {
       return !core.debugger->canLevel && core.debugger->noLevelUpTxt->text == "Can Level Up: Off";
     },
     0},
    {"DebugDoubleSpeedSwitchesItOn", "debugDoubleSpeed", OpenDebug,
     [](const Core& core) {
       return core.debugger->doubleCarSpeed && core.debugger->doubleSpeedTxt->text == "Double Speed: On";
     },
     0},
    {"DebugUISwitchesTheInterfaceOff", "debugUI", OpenDebug,
     [](const Core& core) { return !core.debugger->ui && core.debugger->uiTxt->text == "UI: Off"; }, 0},
    {"DebugGiveCashFillsThePurse", "debugGiveCash", OpenDebug,
     [](const Core& core) { return core.saveData.gold == 99999999; }, 0},
    {"DebugUnlockAllOwnsEveryVehicleInOrder", "debugUnlockAll", OpenDebug,
     [](const Core& core) {
       // Builds the ids from 0 up to one less than the number of car types, so three types would
       // give 0, 1, 2. Vector equality compares order and length, so a repeated, missing or
       // misplaced id fails.
       std::vector<std::int32_t> every(Cars::carTypes().size());
       std::iota(every.begin(), every.end(), 0);
       return core.saveData.carsOwned == every;
     },
     0},
};

class SettingsCommand : public testing_support::RunFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SettingsCommand, ReachesItsEffect) {
  const CommandCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(3));
  c.arrange(core);
  // Opened after arrange and before the press, which limits the haptic count to the command under
  // test.
  engine::log::Capture log;
  PressCommand(core, c.type);
  EXPECT_TRUE(c.reached(core));
  EXPECT_EQ(log.Count("haptic: selection"), c.haptics);
}

INSTANTIATE_TEST_SUITE_P(Commands, SettingsCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& test) { return std::string(test.param.name); });

// The switches are saved with the press, so the next launch starts with them.
struct SavedSwitch {
  const char* name;
  const char* type;
  // A pointer to member lets one test body read the same switch from both the game's record and
  // the one read back.
  bool SaveData::*field;
};

void PrintTo(const SavedSwitch& c, std::ostream* out) { *out << c.name; }

class SavedSettingsSwitch : public testing_support::RunFixture,
                            public ::testing::WithParamInterface<SavedSwitch> {};

TEST_P(SavedSettingsSwitch, IsWrittenToTheSaveFile) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  PressCommand(core, GetParam().type);
  SaveData reread;
  // Load fills whichever record is bound, so binding the local one keeps the game's record
  // untouched for the comparison.
  pd::Bind(&reread);
  // The result is dropped on purpose: a load that filled nothing would leave the default, which is
  // on, and the checks below would fail.
  static_cast<void>(DataManager::Load(Cars::SaveRecordDomain()));
  EXPECT_EQ(reread.*GetParam().field, core.saveData.*GetParam().field);
  // Equality alone would also hold if the press had changed nothing, so the value itself is
  // checked to be off.
  EXPECT_FALSE(reread.*GetParam().field);
  // The local record is about to go out of scope, and the fixture destroys the engine before it
  // unbinds. Without this line pd would hold a dangling address during that teardown.
  pd::Bind(&core.saveData);
}

INSTANTIATE_TEST_SUITE_P(Switches, SavedSettingsSwitch,
                         ::testing::Values(SavedSwitch{"Haptics", "haptics", &SaveData::haptics},
                                           SavedSwitch{"Sound", "toggleAudio", &SaveData::audioEnabled}),
                         [](const auto& test) { return std::string(test.param.name); });

// A desktop without a browser: one log line naming the page, and no wait.
struct PageCase {
  const char* type;
  // Points at the global instead of copying it, because the table is built during static
  // initialisation, when a string defined in another source file may not be constructed yet. The
  // test reads it after the launch.
  std::string* address;
};

class SettingsPage : public testing_support::RunFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SettingsPage, WithoutABrowserIsOneLogLine) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  const testing_support::TempFolder empty;
  // With an empty folder as the whole search path, no program that could open a page is found. It
  // is declared after the folder and so is destroyed before it.
  const testing_support::ScopedVariable path("PATH", empty.path().c_str());
  engine::log::Capture log;
  PressCommand(core, GetParam().type);
  int warnings = 0;
  // Adds one for a line at warning level or above, so an error would break the expected count of
  // one as well.
  for (const auto& line : log.lines()) warnings += line.level >= engine::log::Level::Warning;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(log.Count(*GetParam().address), 1);
  // The press is still felt when the page cannot be opened.
  EXPECT_EQ(log.Count("haptic: selection"), 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsPage,
                         ::testing::Values(PageCase{"privacy", &gv::privacyPolicyAddress},
                                           PageCase{"terms", &gv::termsAddress}),
                         [](const auto& test) { return std::string(test.param.type); });

using SettingsScreenFlow = testing_support::RunFixture;

TEST_F(SettingsScreenFlow, TheTenthDebugViewShowsTheReadOutAndTheNinthDoesNot) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  // The settings popup is not opened in this test, so the read-out's own active flag is checked,
  // which does not depend on its parents.
  const engine::GameObject& readOut = core.settingsScreen->debugTxt->gameObject();
  // The eleventh press shows that the read-out stays up once reached instead of toggling back.
  for (int press = 1; press <= 11; ++press) {
    PressCommand(core, "debugView");
    EXPECT_EQ(readOut.activeSelf(), press >= 10) << "press " << press;
  }
  EXPECT_EQ(core.settingsScreen->debugTxt->text, "1:0:0");
}

TEST_F(SettingsScreenFlow, OpenSettingsHoldsTheTweensDelayedCallsUntilClosed) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  bool called = false;
  engine_->tweens().DelayedCall(0.1f, [&called] { called = true; });
  PressCommand(core, "openSettings");
  Seconds(0);
  // Frames are stepped by hand because the open settings hold the time scale at 0. Seconds waits
  // for the game clock to move on and would loop forever here.
  for (int frame = 0; frame < 60; ++frame) engine_->Step({});
  EXPECT_FALSE(called);
  PressCommand(core, "closeSettings");
  // Longer than the whole 0.1 s delay, so the call is due even if none of the delay had passed
  // before the settings opened.
  Seconds(0.2);
  EXPECT_TRUE(called);
}

TEST_F(SettingsScreenFlow, AFreshDebugMenuPlaysByTheRules) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  const DebugMenu& menu = *core.debugger;
  EXPECT_TRUE(menu.canCollide);
  EXPECT_TRUE(menu.canLevel);
  EXPECT_FALSE(menu.doubleCarSpeed);
  EXPECT_TRUE(menu.ui);
  EXPECT_EQ(menu.collisionsTxt->text, "Collisions: On");
  EXPECT_EQ(menu.noLevelUpTxt->text, "Can Level Up: On");
  EXPECT_EQ(menu.doubleSpeedTxt->text, "Double Speed: Off");
  EXPECT_EQ(menu.uiTxt->text, "UI: On");
  // Calls the switch directly with the menu closed, to show that the label follows the toggle
  // itself and not the opening of the menu. The const reference above sees the change because it
  // is the same object.
  core.debugger->ToggleCollisions();
  EXPECT_EQ(menu.collisionsTxt->text, "Collisions: Off");
}

// Saved off, the sound is held from the end of the start-up on.
TEST_F(SettingsScreenFlow, SoundSavedOffIsPausedFromTheStart) {
  SaveData record = testing_support::ReturningPlayer(3);
  // Changed before Launch writes the record, so the game learns of it by loading the save, with no
  // press involved.
  record.audioEnabled = false;
  Core& core = Launch(record);
  EXPECT_TRUE(engine_->audio().paused());
  EXPECT_FLOAT_EQ(core.settingsScreen->noteButton->_img->color.a, 0.5f);
}

// Where the region needs no consent the consent button is not offered; the
// debug menu's button shows only while debugging.
struct ShownButtons {
  const char* name;
  bool consentRegion;
  bool debugActive;
};

void PrintTo(const ShownButtons& c, std::ostream* out) { *out << c.name; }

class SettingsButtonsShown : public testing_support::RunFixture,
                             public ::testing::WithParamInterface<ShownButtons> {};

TEST_P(SettingsButtonsShown, FollowTheRegionAndTheDebugSwitch) {
  const ShownButtons& c = GetParam();
  // Launch is spelled out here because the two globals have to be set between launching and
  // stepping to the start. Set earlier, they could be lost when the launch resets process-wide
  // state; set later, the start-up would have run without them.
  EXPECT_TRUE(testing_support::SaveEarlierRecord(data_.path(), testing_support::ReturningPlayer(3)));
  engine_ = testing_support::LaunchGame(data_.path());
  gv::consentRegion = c.consentRegion;
  gv::debugActive = c.debugActive;
  Core& core = *testing_support::StepUntilTheGameStarts(*engine_);
  // Shown asks whether the object is active together with its parents, so with the popup closed
  // both buttons would count as hidden whatever the flags say.
  core.settingsScreen->Open();
  EXPECT_EQ(Shown(&core.settingsScreen->gdprBtn->gameObject()), c.consentRegion);
  EXPECT_EQ(Shown(&core.settingsScreen->debugMenuBtn->gameObject()), c.debugActive);
}

// The debugging row keeps the consent region on, so it also shows that the two buttons can be up
// together.
INSTANTIATE_TEST_SUITE_P(Regions, SettingsButtonsShown,
                         ::testing::Values(ShownButtons{"ConsentRegion", true, false},
                                           ShownButtons{"NoConsentNeeded", false, false},
                                           ShownButtons{"Debugging", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
