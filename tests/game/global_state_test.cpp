/*
 * Checks the process-wide values in gv and the way tuning and settings reach them. Remote
 * variables come from a JSON file or from built-in defaults, are read through DVR, and land in gv
 * only when FBRef's Setup runs, which can also write them to a text. DVR keeps what it first read
 * until it is reset, so a test has to name its file before the first tuning run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/graphic.h"
#include "game/dvr.h"
#include "game/fb_ref.h"
#include "state/gv.h"
#include "game/settings_switches.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_variables.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

using testing_support::WriteText;

// Every test starts as a fresh process would.
class GlobalStateTest : public testing::Test {
 protected:
  // This state is static and outlives a test, so it is reset on both sides: nothing leaks in from
  // an earlier test or out to a later one.
  void SetUp() override { FreshProcess(); }
  void TearDown() override { FreshProcess(); }

  static void FreshProcess() {
    gv::ResetForNewGame();
    DVR::Reset();
    platform::remote_variables::Reset();
    platform::analytics().Reset();
  }

  // FBRef at start-up, its read-out in a text as on the settings screen.
  std::string RunTuning() {
    // The tuning and its text live only for this call; what remains is the returned string and the
    // values left in gv.
    FBRef tuning;
    engine::Text debugText;
    tuning.debugTxt = &debugText;
    tuning.Setup();
    return debugText.text;
  }

  // Every call overwrites the same file, so a second call plays a change made at the back end.
  void UseRemoteFile(const char* text) {
    WriteText(remoteFile, text);
    platform::remote_variables::UseFile(remoteFile);
  }

  testing_support::TempFolder folder;
  // Must stay declared after folder, because members are initialised in declaration order and this
  // one is built from it.
  const std::filesystem::path remoteFile = folder / "remote.json";
};

TEST_F(GlobalStateTest, ANewGameGoesBackToEveryStartValue) {
  int core = 0;  // only its address is kept
  // Each number and flag set here differs from the start value expected below, so one that the
  // reset forgot would fail the test: 0 against 5 here, 7 against -1 for forcedCar.
  gv::gamesSinceLastAskedRate = 0;
  gv::score = 12;
  gv::level_one_close = 1;
  gv::game_easier_on_loss = 1;
  gv::crash_less_on_loss = 2;
  gv::testGA = true;
  gv::didLose = true;
  gv::debugActive = true;
  gv::storeAddress = "https://store.example/zoomtown";
  gv::forcedCar = 7;
  gv::levelSelectActive = 3;
  gv::rawLevelSelectID = 4;
  gv::rawLevelSelectExclusiveID = 5;
  gv::megaCollectActive = true;
  gv::levelIsComplete = true;
  gv::didCollectDouble = true;
  gv::cashCollectedThisLevel = 40;
  gv::core = reinterpret_cast<Core*>(&core);

  gv::ResetForNewGame();

  EXPECT_EQ(gv::gamesSinceLastAskedRate, 5);
  EXPECT_EQ(gv::score, 0);
  EXPECT_EQ(gv::level_one_close, 0);
  EXPECT_EQ(gv::game_easier_on_loss, 0);
  EXPECT_EQ(gv::crash_less_on_loss, 0);
  EXPECT_FALSE(gv::testGA);
  EXPECT_FALSE(gv::didLose);
  EXPECT_FALSE(gv::debugActive);
  EXPECT_EQ(gv::storeAddress, platform::Settings{}.storeAddress);
  EXPECT_EQ(gv::forcedCar, -1);
  EXPECT_EQ(gv::levelSelectActive, -1);
  EXPECT_EQ(gv::rawLevelSelectID, -1);
  EXPECT_EQ(gv::rawLevelSelectExclusiveID, -1);
  EXPECT_FALSE(gv::megaCollectActive);
  EXPECT_FALSE(gv::levelIsComplete);
  EXPECT_FALSE(gv::didCollectDouble);
  EXPECT_EQ(gv::cashCollectedThisLevel, 0);
  EXPECT_EQ(gv::core, nullptr);
}

TEST_F(GlobalStateTest, WithoutRemoteValuesTheBuiltInDefaultsReachGv) {
  // The read-out's order is level_one_close, game_easier_on_loss, crash_less_on_loss.
  EXPECT_EQ(RunTuning(), "1:0:0");
  EXPECT_EQ(gv::level_one_close, 1);
  EXPECT_EQ(gv::game_easier_on_loss, 0);
  EXPECT_EQ(gv::crash_less_on_loss, 0);
}

TEST_F(GlobalStateTest, TheCloseCallStaysOffUntilTheTuningHasRun) {
  // DVR already answers 1 while gv still holds 0, so it is Setup that copies the value over. No
  // debugTxt is set here: the read-out is optional.
  ASSERT_EQ(DVR::LEVEL_ONE_CLOSE(), 1);
  EXPECT_EQ(gv::level_one_close, 0);
  FBRef withoutText;
  withoutText.Setup();
  EXPECT_EQ(gv::level_one_close, 1);
}

TEST_F(GlobalStateTest, RemoteValuesReachGvAndTheReadOutInItsOrder) {
  UseRemoteFile(R"({"I_LEVEL_ONE_CLOSE": 0, "I_GAME_EASIER_ON_LOSS": 1, "I_CRASH_LESS_ON_LOSS": 3})");
  EXPECT_EQ(RunTuning(), "0:1:3");
  EXPECT_EQ(gv::level_one_close, 0);
  EXPECT_EQ(gv::game_easier_on_loss, 1);
  EXPECT_EQ(gv::crash_less_on_loss, 3);
}

TEST_F(GlobalStateTest, ABrokenRemoteFileGivesTheDefaultsWithOneLogLine) {
  // The 3 is a string, not a number, and that spoils the whole file: the valid 0 for
  // I_LEVEL_ONE_CLOSE is dropped too and reads as its default 1.
  UseRemoteFile(R"({"I_LEVEL_ONE_CLOSE": 0, "I_CRASH_LESS_ON_LOSS": "3"})");
  engine::log::Capture log;
  EXPECT_EQ(RunTuning(), "1:0:0");
  EXPECT_EQ(log.Count(remoteFile.string()), 1);
}

TEST_F(GlobalStateTest, TheKeysAreAskedOnceInTableOrder) {
  engine::log::Capture log;
  RunTuning();
  // The second run must add no lines. The expected order is that of the key table, which differs
  // from the read-out's.
  RunTuning();
  std::vector<std::string> asked;
  for (const auto& line : log.lines())
    if (line.text.starts_with("remote variable ")) asked.push_back(line.text);
  EXPECT_EQ(asked, (std::vector<std::string>{"remote variable I_CRASH_LESS_ON_LOSS = 0 (default)",
                                             "remote variable I_LEVEL_ONE_CLOSE = 1 (default)",
                                             "remote variable I_GAME_EASIER_ON_LOSS = 0 (default)"}));
}

TEST_F(GlobalStateTest, ABackEndChangeIsNotSeenByTheRunningGame) {
  UseRemoteFile(R"({"I_CRASH_LESS_ON_LOSS": 2})");
  ASSERT_EQ(RunTuning(), "1:0:2");
  UseRemoteFile(R"({"I_CRASH_LESS_ON_LOSS": 5})");
  // The file now says 5, but the 2 read first is kept until DVR is reset.
  EXPECT_EQ(RunTuning(), "1:0:2");
  DVR::Reset();
  EXPECT_EQ(RunTuning(), "1:0:5");
}

TEST_F(GlobalStateTest, SettingsSwitchGvTheTuningFileAndTheServices) {
  // Only written, not put to use: ApplySettings has to pass the path on for the tuning to see the
  // 1.
  WriteText(remoteFile, R"({"I_GAME_EASIER_ON_LOSS": 1})");
  platform::Settings settings;
  settings.debugActive = true;
  settings.testGA = true;
  settings.storeAddress = "https://store.example/zoomtown";
  settings.analyticsService = false;
  settings.remoteVariablesFile = remoteFile;

  ApplySettings(settings);
  // Initialising is still requested; with the service switched off in the settings it must have no
  // effect.
  platform::analytics().Initialize();

  EXPECT_TRUE(gv::debugActive);
  EXPECT_TRUE(gv::testGA);
  EXPECT_EQ(gv::storeAddress, "https://store.example/zoomtown");
  EXPECT_EQ(RunTuning(), "1:1:0");
  EXPECT_FALSE(platform::analytics().initialized());
}

}  // namespace
