// The consent pages as the first scene of a launch: where each button leads
// from each state, the choices carried into the game scene and stored there
// by each way of accepting, and a later launch that goes straight to the game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/consent/consent.h"
#include "game/consent/persistent_data.h"
#include "game/consent/toggle_controller_personalised_ads.h"
#include "game/core/core.h"
#include "game/new_game.h"
#include "game/scene/consent_screen.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "state/gv.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "ui/display/base_button.h"

namespace {

constexpr int kSlideFrames = 30;  // the agreement slide takes a quarter of a second
constexpr int kNoPage = -1;

// A launch of a build that asks with the consent scene.
std::unique_ptr<engine::Engine> LaunchWithConsentScene(const std::filesystem::path& dataFolder,
                                                       engine::SceneLoader::Builder game) {
  // The reset comes before the flags, so the values set below are the ones the launch sees. The
  // data folder is chosen before the engine exists, so whatever an earlier launch saved there is
  // available from the start.
  ResetForNewGame();
  DataManager::SetDataFolder(dataFolder);
  gv::askConsentAtLaunch = true;
  gv::consentScene = true;
  gv::consentRegion = true;
  auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{});
  // This is expected on a launch after acceptance too: the consent scene still opens first, and
  // moves on to the game without showing its pages.
  EXPECT_TRUE(ConsentSceneFirst());
  engine->scenes().Register(0, "Consent", [](engine::Scene& scene) { BuildConsentScene(scene); });
  // The caller supplies the game scene, which may be a single placeholder object or the real game.
  // The builder is moved because it is not needed here again.
  engine->scenes().Register(1, "Game", std::move(game));
  engine->scenes().LoadNow(0);
  return engine;
}

class ConsentSceneTest : public ::testing::Test {
 protected:
  // The engine goes first, while the services and the record are still in place, and only then is
  // the state that outlives it cleared for the next test.
  void TearDown() override {
    engine_.reset();
    platform::analytics().Reset();
    platform::advertising().Reset();
    pd::Bind(nullptr);
    gv::ResetForNewGame();
  }

  // The canvas is looked up anew on each call and exists only in the consent scene. Once the game
  // scene has loaded the lookup finds nothing, so this must not be called after that.
  Consent& consent() {
    return *engine_->scene().Find(consent_screen::kCanvas)->GetComponent<Consent>();
  }
  // As a tap on the button of that type on show would.
  void Press(const std::string& type) {
    std::vector<BaseButton*> buttons;
    for (engine::GameObject* root : engine_->scene().roots()) root->GetComponentsInChildren(buttons);
    for (BaseButton* button : buttons)
      if (button->myType == type) return button->Press();
    // The failure is recorded but does not stop the test, so later checks still run and may fail
    // as a consequence of the missing button.
    ADD_FAILURE() << "no button " << type << " on show";
  }
  void Steps(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->Step({});
  }

  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

// Pages by index: 0 agreement, 1 more information, 2 options, 3 without analytics.
struct PageCase {
  const char* name;
  int page;  // on show before the press; kNoPage after accepting
  bool consentOn;
  bool analyticsOn;
  const char* type;
  int shownAfter;
  bool accepted;  // and the settings button shows
};

// The page 3 rows show that analytics off leads to page 4 when the agreement is given, and that a
// missing agreement leads back to page 1. From page 4 only the agreement decides, since analytics
// is already off there.
const PageCase kPages[] = {
    {"PlayWithoutAgreementStays", 0, false, true, "consentPlay", 0, false},
    {"PlayAgreedAccepts", 0, true, true, "consentPlay", kNoPage, true},
    {"MoreInfoLeadsToPage2", 0, false, true, "consentMoreInfo", 1, false},
    {"BackLeadsToPage1", 1, false, true, "consentBack", 0, false},
    {"OptionsLeadToPage3", 1, false, true, "consentMoreInfo2", 2, false},
    {"Page3PlayWithoutAnalyticsLeadsToPage4", 2, true, false, "consentPlay3", 3, false},
    {"Page3PlayWithoutAgreementLeadsToPage1", 2, false, true, "consentPlay3", 0, false},
    {"Page3PlayAgreedAccepts", 2, true, true, "consentPlay3", kNoPage, true},
    {"LetMeFixLeadsToPage3", 3, true, false, "consentFix", 2, false},
    {"UnderstandWithoutAgreementLeadsToPage1", 3, false, false, "consentUnderstand", 0, false},
    {"UnderstandAgreedAccepts", 3, true, false, "consentUnderstand", kNoPage, true},
};

class ConsentScenePages : public ConsentSceneTest, public ::testing::WithParamInterface<PageCase> {
 protected:
  void SetUp() override {
    // The game scene is a single empty object here, so accepting can be followed through the scene
    // change without starting the real game.
    engine_ = LaunchWithConsentScene(data_.path(), [](engine::Scene& scene) { scene.CreateObject("game"); });
    Steps(1);
  }
  engine::GameObject* Window(int page) {
    engine::GameObject* const windows[] = {consent().firstWindow, consent().secondWindow,
                                           consent().thirdWindow, consent().fourthWindow};
    return windows[page];
  }
  // Shows one page and hides the others. kNoPage equals no index, so passing it hides all four.
  void Open(int page) {
    for (int other = 0; other < 4; ++other) Window(other)->SetActive(other == page);
  }
  int PageShown() {
    int shown = kNoPage;
    for (int page = 0; page < 4; ++page)
      if (Window(page)->activeSelf()) {
        EXPECT_EQ(shown, kNoPage) << "pages " << shown << " and " << page << " both show";
        shown = page;
      }
    return shown;
  }
};

TEST_P(ConsentScenePages, EachButtonLeadsWhereTheChoicesSay) {
  const PageCase& row = GetParam();
  Open(row.page);
  consent().data->consentOn = row.consentOn;
  consent().data->analyticsOn = row.analyticsOn;
  Press(row.type);
  // The pages are read straight after the press, before any frame runs. Accepting replaces the
  // consent scene during the following steps, and consent() would then have no canvas to find.
  EXPECT_EQ(PageShown(), row.shownAfter);
  EXPECT_EQ(consent().data->hasAccepted, row.accepted);
  EXPECT_EQ(consent().settings->activeSelf(), row.accepted);
  Steps(5);
  EXPECT_EQ(engine_->scene().name(), row.accepted ? "Game" : "Consent") << "accepting loads the game scene";
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentScenePages, ::testing::ValuesIn(kPages),
                         [](const auto& row) { return std::string(row.param.name); });

using ConsentSceneStart = ConsentScenePages;

TEST_F(ConsentSceneStart, TheFirstPageShowsAtStartAndTheSettingsBringBackTheOptions) {
  EXPECT_EQ(PageShown(), 0);
  Open(kNoPage);
  // Press looks only at buttons on show, so the settings button has to be made active before it
  // can be pressed; accepting would normally do that.
  consent().settings->SetActive(true);
  consent().data->personalisedAds = false;
  Press("consentSettings");
  EXPECT_EQ(PageShown(), 2);
  EXPECT_FALSE(consent().toggleControllerPersonalisedAds->isOn) << "the ads toggle reads the choices again";
  // The scene has no save button: the type alone closes the options.
  consent().ButtonClick("consentSave", *consent().settings->GetComponent<BaseButton>());
  EXPECT_EQ(PageShown(), kNoPage);
}

// A name may be found either from the scene or beneath the canvas, and one of the two is enough.
// The loop carries on after a miss, so each missing name is reported in one run.
TEST_F(ConsentSceneStart, EveryNameLookedUpIsThere) {
  const engine::GameObject& canvas = *engine_->scene().Find(consent_screen::kCanvas);
  for (const std::string_view name : consent_screen::kLookedUp)
    EXPECT_TRUE(engine_->scene().Find(name) || canvas.Find(name)) << name;
}

TEST_F(ConsentSceneStart, TheChoicesSurviveTheLoadOfTheGameScene) {
  consent().data->consentOn = true;
  // Tailored ads are on unless the player changes them, so false is the telling value: a fresh set
  // of choices made in the game scene would fail the last check.
  consent().data->personalisedAds = false;
  Press("consentPlay");
  Steps(5);
  ASSERT_EQ(engine_->scene().name(), "Game");
  EXPECT_EQ(engine_->scene().Find(consent_screen::kCanvas), nullptr) << "the pages go with their scene";
  const PersistentData* kept = KeptConsentChoices(engine_->scene());
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->hasAccepted);
  EXPECT_FALSE(kept->personalisedAds);
}

// The presses of one way to accept, from the first page, and what the record holds after.
struct AcceptCase {
  const char* name;
  // Copying a row copies only a reference to the list's elements, not the elements themselves.
  // Rows must therefore come from an array that lasts for the whole program, such as kAccepts; a
  // temporary row would leave this list dangling.
  std::initializer_list<const char*> presses;
  int analyticsOn;
  int personalisedAds;
};

// Both choices start on, and each toggle press turns one off. In the last row consentAnalytics
// makes consentPlay3 lead to page 4, where consentUnderstand accepts, so the record ends with
// analytics 0 and ads 1.
const AcceptCase kAccepts[] = {
    {"PlayOnPage1", {"consentPlay"}, 1, 1},
    {"PlayOnPage3WithoutTailoredAds",
     {"consentMoreInfo", "consentMoreInfo2", "consentAds", "consentPlay3"}, 1, 0},
    {"UnderstandOnPage4", {"consentMoreInfo", "consentMoreInfo2", "consentAnalytics", "consentPlay3",
                           "consentUnderstand"}, 0, 1},
};

class ConsentSceneLaunch : public ConsentSceneTest, public ::testing::WithParamInterface<AcceptCase> {
 protected:
  // Called twice in one test. The old engine is destroyed before the next is built, and the
  // advertising consent is reset, so its value after the second launch has to come from what was
  // saved. The data folder is the one thing deliberately kept between the two.
  void Launch() {
    engine_.reset();
    platform::advertising().Reset();
    engine_ = LaunchWithConsentScene(data_.path(), [](engine::Scene& scene) { BuildGameScene(scene); });
    Steps(1);
  }
  // Null when the game never started.
  Core* GameStarted() {
    Core* core = testing_support::StepUntilTheGameStarts(*engine_);
    Steps(1);
    return core;
  }
  // Takes a pointer so that a game that never started ends this check early. The assertion returns
  // from this function only, and the calling test goes on.
  void ExpectStored(const Core* started, const AcceptCase& row) {
    ASSERT_NE(started, nullptr) << "the game never started";
    const Core& core = *started;
    EXPECT_FALSE(core.GDPRScreen->activeSelf()) << "the in-game pages do not ask again";
    EXPECT_EQ(core.saveData.gdprPassed, 1);
    EXPECT_EQ(core.saveData.hasAcceptedGDPR, 1);
    EXPECT_EQ(core.saveData.analyticsOn, row.analyticsOn);
    EXPECT_EQ(core.saveData.personalisedAds, row.personalisedAds);
    EXPECT_EQ(platform::advertising().consent(), row.personalisedAds == 1);
  }
};

TEST_P(ConsentSceneLaunch, AcceptingStoresTheChoicesAndALaterLaunchSkipsThePages) {
  const AcceptCase& row = GetParam();
  Launch();
  // The agreement takes effect when its slide ends, so the frames are run before the other
  // presses; without it consentPlay would stay on page 1. The presses that follow need no frames
  // between them, as each one acts at once.
  Press("consentAgree");
  Steps(kSlideFrames);
  for (const char* type : row.presses) Press(type);
  {
    // The inner block ends this trace before the second launch, so a failure there is not labelled
    // with both messages.
    SCOPED_TRACE("the launch that asked");
    ExpectStored(GameStarted(), row);
  }

  // None of the row's presses are repeated, so the choices expected after this launch can come
  // only from the saved record.
  Launch();
  EXPECT_FALSE(consent().firstWindow->activeSelf());
  SCOPED_TRACE("the launch after");
  ExpectStored(GameStarted(), row);
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentSceneLaunch, ::testing::ValuesIn(kAccepts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
