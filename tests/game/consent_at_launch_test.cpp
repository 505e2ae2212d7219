// Where the game opens its consent pages: before the game only when a
// publisher's build asks for it in a consent region and the player has not
// accepted, and over the running game from the settings' consent button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/consent/gdpr_manager.h"
#include "game/consent/persistent_data.h"
#include "game/core/core.h"
#include "persistence/pd.h"
#include "state/gv.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "ui/display/base_button.h"

namespace {

// A row feeds Launch, which writes accepted into the earlier save and copies the two flags into
// gv; the parameterised test then compares pagesFirst with what is on show. With true, true and 0
// the pages come first, and changing any one of those three values lets the game start instead.
struct LaunchCase {
  const char* name;
  bool askAtLaunch;
  bool consentRegion;
  int accepted;
  bool pagesFirst;
};

// The order of the rows matters: the flow tests below take kLaunches[0] and kLaunches[1] by index,
// so a row inserted at the top would change the launch they begin from.
const LaunchCase kLaunches[] = {
    {"ByDefaultTheGameStarts", false, true, 0, false},
    {"APublisherBuildAsksFirst", true, true, 0, true},
    {"OutsideAConsentRegionItDoesNotAsk", true, false, 0, false},
    {"OnceAcceptedItDoesNotAskAgain", true, true, 1, false},
};

class ConsentAtLaunch : public ::testing::TestWithParam<LaunchCase> {
 protected:
  void TearDown() override {
    engine_.reset();
    pd::Bind(nullptr);
  }
  // The record is saved before the engine is launched on the folder, and the flags are set before
  // the stepping, so the start-up frames run with the row's values in place.
  Core& Launch(const LaunchCase& row) {
    SaveData record;
    record.firstOpen = false;
    record.hasAcceptedGDPR = row.accepted;
    EXPECT_TRUE(testing_support::SaveEarlierRecord(data_.path(), record));
    engine_ = testing_support::LaunchGame(data_.path());
    gv::askConsentAtLaunch = row.askAtLaunch;
    gv::consentRegion = row.consentRegion;
    Core* core = testing_support::StepUntilTheGameStarts(*engine_);
    EXPECT_NE(core, nullptr);
    return *core;
  }
  // As a tap on the pages' button of that type would; the settings' button
  // stands in for itself.
  static void Press(Core& core, const char* type) {
    std::vector<BaseButton*> buttons;
    core.GDPRScreen->GetComponentsInChildren(buttons, true);
    for (BaseButton* button : buttons)
      if (button->myType == type) return button->Press();
    // The button added here stays on the screen after its press. A type with no match also ends up
    // here without a failure, so a misspelt type shows only through the expectations that follow.
    BaseButton& settingsButton = core.GDPRScreen->AddComponent<BaseButton>();
    settingsButton.myType = type;
    settingsButton.Press();
  }

  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_P(ConsentAtLaunch, ShowsThePagesOnlyWhenAsked) {
  const LaunchCase& row = GetParam();
  Core& core = Launch(row);
  engine_->Step({});
  EXPECT_EQ(core.GDPRScreen->activeSelf(), row.pagesFirst);
  // The start-up's save marks a launch that went on to the game.
  EXPECT_EQ(core.saveData.gdprPassed, row.pagesFirst ? 0 : 1);
  EXPECT_EQ(core.LoadCover->activeSelf(), row.pagesFirst);
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentAtLaunch, ::testing::ValuesIn(kLaunches),
                         [](const auto& row) { return std::string(row.param.name); });

using ConsentFlow = ConsentAtLaunch;

TEST_F(ConsentFlow, AgreeingAndPlayingStartsTheGameWithTheConsentStored) {
  Core& core = Launch(kLaunches[1]);
  engine_->Step({});
  Press(core, "gdprAgree");
  // The agreement switch slides over several frames and flips at the end of the slide, so the loop
  // lets it finish before consentOn is read and the play button is pressed.
  for (int frame = 0; frame < 30; ++frame) engine_->Step({});
  ASSERT_TRUE(core.gdprManager->persistantData->consentOn);
  Press(core, "gdprPlay");
  EXPECT_FALSE(core.GDPRScreen->activeSelf());
  EXPECT_EQ(core.saveData.gdprPassed, 1);
  EXPECT_EQ(core.saveData.hasAcceptedGDPR, 1);
  EXPECT_EQ(core.saveData.analyticsOn, 1);
  EXPECT_FALSE(core.LoadCover->activeSelf());
}

TEST_F(ConsentFlow, TheSettingsOpenTheOptionsWithTheStoredChoices) {
  Core& core = Launch(kLaunches[0]);
  core.saveData.hasAcceptedGDPR = 1;
  core.saveData.analyticsOn = 0;
  core.saveData.personalisedAds = 1;
  Press(core, "gdprSettings");
  engine_->Step({});
  EXPECT_TRUE(core.GDPRScreen->activeSelf());
  EXPECT_TRUE(core.gdprManager->window2->activeSelf());
  EXPECT_FALSE(core.gdprManager->boardBkgd->activeSelf());
  EXPECT_FALSE(core.gdprManager->persistantData->analyticsOn);
  // Analytics was stored as 0, so this press turns it on. Left off, gdprPlay2 would lead to the
  // page about going without analytics, and the screen would still be open below.
  Press(core, "gdprAnalytics");
  Press(core, "gdprPlay2");
  EXPECT_FALSE(core.GDPRScreen->activeSelf());
  EXPECT_EQ(core.saveData.analyticsOn, 1);
}

}  // namespace
