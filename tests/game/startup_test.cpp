// A launch from the loader scene to the end of the controller's start-up.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

// Launches the game on a temporary data folder and checks what start-up has done with the save,
// the tutorial and the platform services. A test may first put an earlier record on disk; Boot
// then makes an engine over the folder and StartGame steps it until the controller has started.
// The record must be saved before the boot that reads it, and a global switch is set between the
// boot and the stepping. ReadBack shows what reached the disk.
class Launch : public ::testing::Test {
 protected:
  void TearDown() override {
    engine_.reset();
    // The record bound during play is the core's own saveData, so the binding must not outlast the
    // game.
    pd::Bind(nullptr);
  }

  // What a boot does before the first frame, then the loader scene.
  void Boot() {
    // The old engine goes before the new one is built. Assignment alone would build the new one
    // while the old was still alive.
    engine_.reset();
    engine_ = testing_support::LaunchGame(data_.path());
  }

  // Steps until the controller has run its start-up.
  Core& StartGame() {
    Boot();
    Core* core = testing_support::StepUntilTheGameStarts(*engine_);
    EXPECT_NE(core, nullptr) << "the game scene never started";
    return *core;
  }

  // A record on disk as an earlier launch would have left it.
  void SaveEarlierRecord(const SaveData& record) {
    ASSERT_TRUE(testing_support::SaveEarlierRecord(data_.path(), record));
  }

  // Load fills whichever record is bound, so a local one is bound for the call and released before
  // it goes out of scope. Nothing is bound afterwards, so checks on pd::saveData() belong before
  // this call.
  SaveData ReadBack() {
    SaveData record;
    pd::Bind(&record);
    DataManager::Load();
    pd::Bind(nullptr);
    return record;
  }

  // A null object counts as not showing.
  static bool Showing(engine::GameObject* object) { return object && object->activeSelf(); }

  // Declared before the engine, so it is destroyed after it, and the folder stays the same through
  // several boots in one test.
  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(Launch, LoaderHoldsTheGameSceneUntilTheActivationGate) {
  // Capturing starts before the boot, so no line from the loader can be missed.
  engine::log::Capture log;
  Boot();
  engine_->Step({});
  EXPECT_EQ(log.Count("INUM START!"), 1);
  // Frame 2 starts the load, frame 3 builds it off stage, frame 4 sees 0.9 and
  // asks for activation 0.2 s (12 frames) later: due at frame 16.
  for (int frame = 2; frame <= 15; ++frame) engine_->Step({});
  EXPECT_EQ(engine_->scene().name(), "Loader");
  engine_->Step({});
  EXPECT_EQ(engine_->scene().name(), "Game");
  EXPECT_EQ(gv::core, nullptr) << "the controller starts with the game scene's first frame";
  // This is frame 17, the first one of the game scene.
  engine_->Step({});
  EXPECT_NE(gv::core, nullptr);
}

TEST_F(Launch, FirstLaunchPreparesTheTutorialAndWritesTheRecord) {
  Core& core = StartGame();
  EXPECT_EQ(core.loadOutcome.kind, LoadOutcome::Kind::Fresh);
  EXPECT_EQ(core.tutorialState, 0);
  EXPECT_TRUE(Showing(core.MaxOverlay));
  EXPECT_FALSE(Showing(core.MaxOverlay->Find("questionButton")));
  EXPECT_FALSE(Showing(core.LoadCover));
  for (engine::GameObject* hidden : {core.tutorial0, core.tutorial1, core.tutorial2, core.handPointer, core.HelpPopup,
                                     core.gameOver, core.ContinuePopup})
    EXPECT_FALSE(Showing(hidden)) << hidden->name();
  EXPECT_FALSE(core.hasUsedContinue);
  EXPECT_EQ(&pd::saveData(), &core.saveData);

  // Reading the file shows that start-up itself has saved. firstOpen is still true, as the
  // tutorial has only been prepared.
  const SaveData written = ReadBack();
  EXPECT_EQ(written.gdprPassed, 1);
  EXPECT_TRUE(written.firstOpen);
}

TEST_F(Launch, LaterLaunchGoesStraightToPlay) {
  SaveData earlier;
  // This is what leads to tutorial state 4 instead of the 0 of a first launch.
  earlier.firstOpen = false;
  earlier.gold = 1234;
  SaveEarlierRecord(earlier);

  Core& core = StartGame();
  EXPECT_EQ(core.loadOutcome.kind, LoadOutcome::Kind::Read);
  EXPECT_EQ(core.tutorialState, 4);
  EXPECT_TRUE(Showing(core.MaxOverlay->Find("questionButton")));
  EXPECT_EQ(core.saveData.gold, 1234);
}

TEST_F(Launch, DamagedSaveFileIsSetAsideAndTheLaunchGoesOn) {
  testing_support::WriteText(data_.path() / "coresavernew3.gd", "not a save file");
  Core& core = StartGame();
  EXPECT_EQ(core.loadOutcome.kind, LoadOutcome::Kind::SetAside);
  // The damaged file is kept under another path, while the game goes on as at a first launch, with
  // tutorial state 0.
  EXPECT_TRUE(std::filesystem::exists(core.loadOutcome.setAsidePath));
  EXPECT_EQ(core.tutorialState, 0);
  EXPECT_EQ(ReadBack().gdprPassed, 1) << "a fresh record replaced the damaged one";
}

TEST_F(Launch, StoredConsentReachesTheAdvertisingService) {
  const struct {
    int personalisedAds;
    bool consent;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SaveData earlier;
    earlier.personalisedAds = c.personalisedAds;
    // Replaces the record left by the previous row's launch, since both rows use one folder.
    SaveEarlierRecord(earlier);
    StartGame();
    EXPECT_EQ(platform::advertising().consent(), c.consent) << "personalisedAds " << c.personalisedAds;
  }
}

TEST_F(Launch, RemoteTuningReachesTheGlobalsBeforePlay) {
  Core& core = StartGame();
  EXPECT_EQ(gv::level_one_close, 1);
  EXPECT_EQ(gv::game_easier_on_loss, 0);
  EXPECT_EQ(gv::crash_less_on_loss, 0);
  // The debug text joins the same three values with colons.
  EXPECT_EQ(core.debugTxt->text, "1:0:0");
}

// The rows differ in more than whether analytics starts: consent alone initializes it without a
// start event, while the test switch alone gives both.
TEST_F(Launch, AnalyticsStartsWithConsentOrTheTestSwitch) {
  const struct {
    int analyticsOn;
    bool testGA;
    bool initialized;
    bool sentStart;
  } cases[] = {{0, false, false, false}, {1, false, true, false}, {0, true, true, true}};
  for (const auto& c : cases) {
    SaveData earlier;
    earlier.analyticsOn = c.analyticsOn;
    SaveEarlierRecord(earlier);
    Boot();
    // Set before the first frame, so that it stands when start-up decides about analytics.
    gv::testGA = c.testGA;
    ASSERT_NE(testing_support::StepUntilTheGameStarts(*engine_), nullptr);
    EXPECT_EQ(platform::analytics().initialized(), c.initialized) << c.analyticsOn << c.testGA;
    const auto& sent = platform::analytics().sent();
    // front() may not be called on an empty list, so emptiness is tested first; an empty list then
    // counts as no start event.
    EXPECT_EQ(!sent.empty() && sent.front().find("TestGA:Start") != std::string::npos, c.sentStart);
  }
}

// Only the loss of focus without acceptance gives an event. Gaining focus gives none, and neither
// does losing it once hasAcceptedGDPR is 1.
TEST_F(Launch, LosingFocusBeforeConsentIsReported) {
  const struct {
    int hasAcceptedGDPR;
    bool focus;
    std::size_t events;
  } cases[] = {{0, false, 1}, {0, true, 0}, {1, false, 0}};
  for (const auto& c : cases) {
    SaveData earlier;
    // Analytics is on in each row, so a count of zero comes from the focus rule and not from a
    // service that never started.
    earlier.analyticsOn = 1;
    earlier.hasAcceptedGDPR = c.hasAcceptedGDPR;
    SaveEarlierRecord(earlier);
    Core& core = StartGame();
    // Start-up may have sent events already, so only the difference belongs to the focus call.
    const std::size_t before = platform::analytics().sent().size();
    core.OnApplicationFocus(c.focus);
    const auto& sent = platform::analytics().sent();
    // Fatal, so that back() below is not reached when the expected event is absent.
    ASSERT_EQ(sent.size() - before, c.events) << c.hasAcceptedGDPR << c.focus;
    if (c.events) {
      EXPECT_NE(sent.back().find("TestGA:QuitNoGDPR"), std::string::npos);
    }
  }
}

TEST_F(Launch, QuitBeforeConsentIsReported) {
  SaveData earlier;
  earlier.analyticsOn = 1;
  SaveEarlierRecord(earlier);
  Core& core = StartGame();
  core.OnApplicationQuit();
  // Fatal for the same reason: back() needs at least one event.
  ASSERT_FALSE(platform::analytics().sent().empty());
  EXPECT_NE(platform::analytics().sent().back().find("TestGA:QuitNoGDPR"), std::string::npos);
}

TEST_F(Launch, PauseReachesTheAdvertisingService) {
  Core& core = StartGame();
  // Both directions are checked, as a service left paused would fail the second half.
  core.OnApplicationPause(true);
  EXPECT_TRUE(platform::advertising().paused());
  core.OnApplicationPause(false);
  EXPECT_FALSE(platform::advertising().paused());
}

}  // namespace
