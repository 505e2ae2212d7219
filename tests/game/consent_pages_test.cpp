// The in-game consent pages on their own: where each button leads from each
// state, what accepting stores, where the toggles' knobs sit, how long the
// agreement slide takes and what the personalised-ads label says.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/fonts.h"
#include "engine/render/text_raster.h"
#include "engine/scene/game_object.h"
#include "game/consent/gdpr_manager.h"
#include "game/consent/persistent_data.h"
#include "game/consent/toggle_controller.h"
#include "game/consent/toggle_controller_analytics.h"
#include "game/consent/toggle_controller_personalised_ads.h"
#include "game/scene/game_screens.h"
#include "game/scene/gdpr_screen.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"

namespace {

// Counting the calls, rather than setting a flag, lets a test tell a game started once from one
// started twice.
class CountingListener : public ConsentListener {
 public:
  void ConsentGiven() override { ++given; }
  int given = 0;
};

class ConsentPages : public ::testing::Test {
 protected:
  // The shared state is reset before anything is built, and the record is bound before the screen
  // that works with it. The listener comes last because manager() has nothing to return until
  // BuildGdprScreen has filled screens_.
  void SetUp() override {
    gv::ResetForNewGame();
    gv::testGA = true;  // the page events go out without the player's analytics consent
    platform::analytics().Reset();
    platform::analytics().Initialize();
    platform::advertising().Reset();
    pd::Bind(&record_);
    BuildGdprScreen(engine_.scene(), screens_);
    AddGdprTexts(screens_);
    manager().listener = &listener_;
  }
  // The services, the pd binding and the gv values live outside the fixture and would carry over
  // into the next test. The binding points at record_, a member, so it has to be cleared before
  // the fixture is destroyed.
  void TearDown() override {
    platform::analytics().Reset();
    platform::advertising().Reset();
    pd::Bind(nullptr);
    gv::ResetForNewGame();
  }

  GDPRManager& manager() { return *screens_.gdprManager; }
  PersistentData& data() { return *manager().persistantData; }
  // Pages are counted from 0 here but from 1 in the analytics events, so index 1 is the page
  // reported as TestGA:Page2. The index must lie between 0 and 3.
  engine::GameObject* Window(int page) {
    engine::GameObject* const windows[] = {manager().window0, manager().window1, manager().window2,
                                           manager().window3};
    return windows[page];
  }
  // The one page on show, or nullopt while the pages are closed.
  std::optional<int> PageShown() {
    // activeSelf speaks for one object only, so the manager's own object is asked first; a
    // window's flag alone would not tell that the pages as a whole are closed.
    if (!manager().gameObject().activeSelf()) return std::nullopt;
    std::optional<int> shown;
    for (int page = 0; page < 4; ++page)
      if (Window(page)->activeSelf()) {
        EXPECT_FALSE(shown) << "pages " << *shown << " and " << page << " both show";
        shown = page;
      }
    return shown;
  }
  // Begin opens the pages on the first one, so the loop has to come after it to put the wanted
  // page on show. The single frame then lets the components of that page run before the test looks
  // at them.
  void Open(int page) {
    manager().Begin();
    for (int other = 0; other < 4; ++other) Window(other)->SetActive(other == page);
    engine_.Step({});
  }
  // Copies the end of the analytics log, starting at a length noted before the action under test.
  // If the log held 4 entries then and holds 6 now, the last two are returned in the order they
  // were sent.
  std::vector<std::string> EventsSince(std::size_t from) {
    const auto& sent = platform::analytics().sent();
    return {sent.begin() + static_cast<std::ptrdiff_t>(from), sent.end()};
  }
  ToggleController& Agreement() {
    return *manager().window0->Find(gdpr_screen::kAgreeToggle)->GetComponent<ToggleController>();
  }

  SaveData record_;
  engine::Engine engine_{engine::Engine::Options{}};
  GameScreens screens_;
  CountingListener listener_;
};

// Builds the text the analytics log holds for a design event: Design("TestGA:Page2") gives
// "analytics: design TestGA:Page2".
std::string Design(const char* name) { return std::string("analytics: design ") + name; }

// The first fields are the state before the press and the last three what must follow it. The
// target page also decides whether acceptance is expected in the record, so a row that closes the
// pages expects hasAcceptedGDPR to be 1 even when startsGame is false.
struct Transition {
  const char* name;
  int from;
  bool analyticsOn;
  bool consentOn;
  bool optionMode;
  // A pointer to the manager's handler, so the press reaches GDPRManager directly, without going
  // through a button or its type string.
  void (GDPRManager::*press)();
  std::optional<int> to;  // nullopt: the pages close
  bool startsGame;
  std::vector<std::string> events;
};

// The PlayBtn2 rows show how the choices rank: analytics off leads to index 3, analytics on
// without agreement leads back to index 0, and only both together close the pages. With optionMode
// set the pages close in the same way, but the listener is not called.
const Transition kTransitions[] = {
    {"MoreInfoLeadsToPage2", 0, true, false, false, &GDPRManager::MoreInfoBtn, 1, false,
     {Design("TestGA:Page2")}},
    {"BackReturnsToPage1", 1, true, false, false, &GDPRManager::BackBtn, 0, false, {Design("TestGA:Page1")}},
    {"MoreInfoOnPage2LeadsToTheOptions", 1, true, false, false, &GDPRManager::MoreInfoBtn2, 2, false,
     {Design("TestGA:Page3")}},
    {"PlayOnPage1StartsTheGame", 0, true, true, false, &GDPRManager::PlayBtn, std::nullopt, true, {}},
    {"OptionsPlayWithoutAnalyticsShowsPage4", 2, false, true, false, &GDPRManager::PlayBtn2, 3, false,
     {Design("TestGA:Page4")}},
    {"OptionsPlayWithoutAgreementReturnsToPage1", 2, true, false, false, &GDPRManager::PlayBtn2, 0, false,
     {Design("TestGA:Page1")}},
    {"OptionsPlayWithBothStartsTheGame", 2, true, true, false, &GDPRManager::PlayBtn2, std::nullopt, true, {}},
    {"OptionsPlayFromTheSettingsDoesNotStartItAgain", 2, true, true, true, &GDPRManager::PlayBtn2, std::nullopt,
     false, {}},
    {"LetMeFixReturnsToTheOptions", 3, false, true, false, &GDPRManager::LetMeFixBtn, 2, false,
     {Design("TestGA:LetMeFix")}},
    {"UnderstandGoesOnWithoutAnalytics", 3, false, true, false, &GDPRManager::understandBtn, std::nullopt, true,
     {Design("TestGA:IUnderstand")}},
    {"UnderstandWithoutAgreementReturnsToPage1", 3, false, false, false, &GDPRManager::understandBtn, 0, false,
     {Design("TestGA:IUnderstand"), Design("TestGA:Page1")}},
    {"UnderstandFromTheSettingsDoesNotStartItAgain", 3, false, true, true, &GDPRManager::understandBtn,
     std::nullopt, false, {Design("TestGA:IUnderstand")}},
    {"ThePrivacyLinkStaysOnTheOptions", 2, true, true, false, &GDPRManager::HereBtn, 2, false,
     {Design("TestGA:ClickedOnPrivacyPolicy")}},
};

class PageTransitions : public ConsentPages, public ::testing::WithParamInterface<Transition> {};

TEST_P(PageTransitions, LeadWhereThePlayerExpects) {
  const Transition& row = GetParam();
  Open(row.from);
  // The state goes in after Open, so that nothing done while opening the pages can replace the
  // row's values before the press.
  data().analyticsOn = row.analyticsOn;
  data().consentOn = row.consentOn;
  manager().optionMode = row.optionMode;
  // Opening the pages can send events of its own, so the log's length is taken after Open, and
  // only what the press sends is compared with the row.
  const std::size_t before = platform::analytics().sent().size();
  (manager().*row.press)();
  EXPECT_EQ(PageShown(), row.to);
  EXPECT_EQ(listener_.given, row.startsGame ? 1 : 0);
  EXPECT_EQ(EventsSince(before), row.events);
  // Only leaving the pages accepts.
  EXPECT_EQ(record_.hasAcceptedGDPR, row.to ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Consent, PageTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConsentPages, BeginHidesTheGameOverlayAndShowsTheFirstPage) {
  engine::GameObject& overlay = engine_.scene().CreateObject("overlay");
  manager().mainOverlay = &overlay;
  manager().Begin();
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_EQ(PageShown(), 0);
  EXPECT_TRUE(manager().boardBkgd->activeSelf());
}

// The more-information page is put on show first, so BeginOptions has to hide it as well as show
// the options; if both stayed up, PageShown would report it.
TEST_F(ConsentPages, TheOptionsFromTheSettingsShowAloneWithoutTheBackground) {
  manager().MoreInfoBtn();
  manager().BeginOptions();
  EXPECT_EQ(PageShown(), 2);
  EXPECT_TRUE(manager().optionMode);
  EXPECT_FALSE(manager().boardBkgd->activeSelf());
  // The last event names Page1 although the options are the page on show, so the log cannot be
  // used to tell which page the settings opened.
  EXPECT_EQ(platform::analytics().sent().back(), Design("TestGA:Page1"));
}

struct Choices {
  bool analyticsOn;
  bool personalisedAds;
};

class StoredChoices : public ConsentPages, public ::testing::WithParamInterface<Choices> {};

TEST_P(StoredChoices, ReachTheRecordAndTheAdvertising) {
  const Choices choices = GetParam();
  data().analyticsOn = choices.analyticsOn;
  data().personalisedAds = choices.personalisedAds;
  // The advertising consent starts as the opposite of the choice, so the check at the end can pass
  // only if UpdateSaveDataSettings has changed it.
  platform::advertising().SetConsent(!choices.personalisedAds);
  manager().UpdateSaveDataSettings();
  EXPECT_EQ(record_.hasAcceptedGDPR, 1);
  EXPECT_EQ(record_.analyticsOn, choices.analyticsOn ? 1 : 0);
  EXPECT_EQ(record_.personalisedAds, choices.personalisedAds ? 1 : 0);
  EXPECT_EQ(platform::advertising().consent(), choices.personalisedAds);
}

INSTANTIATE_TEST_SUITE_P(Consent, StoredChoices,
                         ::testing::Values(Choices{true, true}, Choices{true, false}, Choices{false, true},
                                           Choices{false, false}));

TEST_F(ConsentPages, Page4GoesOnWithAnalyticsOffAndTheConsentGiven) {
  Open(2);
  data().consentOn = true;
  // Analytics is switched off through the toggle rather than by writing to data(). Reaching page
  // index 3 below therefore also shows that the toggle passed its state on to the choices PlayBtn2
  // reads.
  manager().analyticsToggle->Toggle(false);
  manager().PlayBtn2();
  ASSERT_EQ(PageShown(), 3);
  manager().understandBtn();
  EXPECT_EQ(record_.analyticsOn, 0);
  EXPECT_EQ(record_.hasAcceptedGDPR, 1);
  EXPECT_EQ(listener_.given, 1);
}

// Knob edge to track edge, whichever toggle and state.
struct KnobCase {
  const char* name;
  int page;
  std::string_view path;
  bool on;
};

const KnobCase kKnobCases[] = {
    {"AgreementOff", 0, gdpr_screen::kAgreeToggle, false},
    {"AnalyticsOn", 2, gdpr_screen::kAnalyticsToggle, true},
    {"AnalyticsOff", 2, gdpr_screen::kAnalyticsToggle, false},
    {"AdsOn", 2, gdpr_screen::kAdsToggle, true},
    {"AdsOff", 2, gdpr_screen::kAdsToggle, false},
};

class KnobPlaces : public ConsentPages, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobPlaces, SitAtTheirEndOfTheTrack) {
  const KnobCase& row = GetParam();
  // Here the choices are set before Open, unlike in the transitions, because the toggles take
  // their state and knob position from them while the page opens. The assertion on isOn stops the
  // test if a toggle did not follow.
  data().analyticsOn = row.on;
  data().personalisedAds = row.on;
  Open(row.page);
  const ToggleParts& toggle = *Window(row.page)->Find(row.path)->GetComponent<ToggleParts>();
  ASSERT_EQ(toggle.isOn, row.on);
  const float trackHalf = toggle.toggle->size().x / 2;
  const float knobHalf = toggle.handle->rectTransform()->size().x / 2;
  const float knobX = toggle.KnobX();
  // Knob positions are measured from the middle of the track. For a track 100 wide, a knob 40 wide
  // and an offset of 5, the knob sits at 25 when on, giving 50 - (25 + 20) = 5, and at -25 when
  // off, giving (-25 - 20) + 50 = 5.
  const float gap = row.on ? trackHalf - (knobX + knobHalf) : (knobX - knobHalf) + trackHalf;
  EXPECT_NEAR(gap, toggle.handleOffset, 1e-5f);
  EXPECT_NEAR(toggle.offPosX, -toggle.onPosX, 1e-6f);
  EXPECT_EQ(toggle.toggleBgImage->color, row.on ? toggle.onColorBg : toggle.offColorBg);
}

INSTANTIATE_TEST_SUITE_P(Consent, KnobPlaces, ::testing::ValuesIn(kKnobCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A button counts as pressable only if it has a pointer handler and that handler is enabled; one
// with no handler at all gives false.
bool Pressable(const BaseButton& button) {
  const auto* handler = button.gameObject().GetComponent<engine::PointerHandler>();
  return handler && handler->enabled;
}

struct Slide {
  const char* name;
  bool from;
};

class AgreementSlide : public ConsentPages, public ::testing::WithParamInterface<Slide> {};

TEST_P(AgreementSlide, TakesAQuarterSecondAndFlipsOnce) {
  const bool from = GetParam().from;
  ToggleController& toggle = Agreement();
  // The toggle and the stored agreement are given the same start before the page opens, so the
  // slide begins from a settled state and the play button already matches it.
  toggle.isOn = from;
  data().consentOn = from;
  Open(0);
  // The expected time rests on this value. Progress takes two steps a frame, so at speed 2 it
  // grows by 4 a second, and a full run from 0 to 1 takes 0.25 seconds.
  ASSERT_FLOAT_EQ(toggle.speed, 2);
  ASSERT_EQ(Pressable(*toggle.playButton), from);
  const double start = engine_.clock().time;
  toggle.Switching();
  engine_.Step({});
  // The play button follows the new state at the slide's first frame.
  EXPECT_EQ(Pressable(*toggle.playButton), !from);
  // The switch itself changes only when the slide ends, so for the length of the slide the play
  // button is ahead of isOn.
  EXPECT_EQ(toggle.isOn, from);
  while (toggle.switching && engine_.clock().time - start < 1) engine_.Step({});
  // The loop above gives up after a second of engine time, so a slide that never ends fails the
  // next check with a time near 1 instead of hanging the test.
  const double took = engine_.clock().time - start;
  EXPECT_NEAR(took, 0.25, 2.0 / 60) << "seconds";
  // These extra frames come after the slide has ended: a toggle that went on switching would have
  // time to flip back, and the checks below would see the old state.
  for (int frame = 0; frame < 30; ++frame) engine_.Step({});
  EXPECT_EQ(toggle.isOn, !from);
  EXPECT_EQ(data().consentOn, !from);
  // The progress is a static member, shared by the toggles of this class rather than kept by each
  // one. It has to be back at 0, or the next slide would begin partway along.
  EXPECT_EQ(ToggleController::t, 0);
  EXPECT_NEAR(toggle.KnobX(), from ? toggle.offPosX : toggle.onPosX, 1e-6f);
  // The colour takes the first of each frame's two steps, so it stops a step short of the end.
  const engine::Color colour = toggle.toggleBgImage->color;
  const engine::Color end = from ? toggle.offColorBg : toggle.onColorBg;
  // Goes through red, green and blue by pointer to member, so the alpha value is not compared.
  for (const auto channel : {&engine::Color::r, &engine::Color::g, &engine::Color::b})
    EXPECT_NEAR(colour.*channel, end.*channel, 1.0 / 15);
}

INSTANTIATE_TEST_SUITE_P(Consent, AgreementSlide,
                         ::testing::Values(Slide{"OffToOn", false}, Slide{"OnToOff", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// One choice has two wordings, one shown by the toggle and one by the manager. Both are compared
// letter by letter, so neither string can stand in for the other.
struct Label {
  bool on;
  std::string_view toggleLabel;
  std::string_view managerText;
};

class AdsLabels : public ConsentPages, public ::testing::WithParamInterface<Label> {};

TEST_P(AdsLabels, WordTheChoice) {
  const Label& row = GetParam();
  Open(2);
  ToggleControllerPersonalisedAds& ads = *manager().personalToggle;
  // Going to the opposite state first makes the second call a real change whatever the toggle
  // started as, so the label checked was written by that call and not left from the build.
  ads.Toggle(!row.on);
  ads.Toggle(row.on);
  EXPECT_EQ(ads.seePersonalisedAds->text(), row.toggleLabel);
  EXPECT_EQ(data().personalisedAds, row.on);
  // The manager's text is written by a call of its own, separate from the toggle's label checked
  // above.
  manager().UpdatePersonalizedTxt(row.on);
  EXPECT_EQ(manager().toggleTxt->text(), row.managerText);
}

INSTANTIATE_TEST_SUITE_P(
    Consent, AdsLabels,
    ::testing::Values(Label{true, "See ads tailored by your interests", "See ads tailored by you interests"},
                      Label{false, "Don't see ads personalised by your interests",
                            "Don't see ads tailored by you interests"}));

// Rasterised as the renderer draws it, where one unit of the text's own box is one pixel.
TEST_F(ConsentPages, EveryWordingOfTheAdsLabelFitsItsBox) {
  engine::FontLibrary fonts(engine_.resources());
  // The font settings and the box of this one label serve for the four wordings, the manager's two
  // included, so a change to its size or font affects each of them.
  const engine::Text& label = *manager().personalToggle->seePersonalisedAds->txt;
  for (const std::string_view wording :
       {ToggleControllerPersonalisedAds::kSeeTailored, ToggleControllerPersonalisedAds::kDontSeeTailored,
        std::string_view(GDPRManager::kTailoredText), std::string_view(GDPRManager::kNotTailoredText)}) {
    const auto pixels = engine::RasterizeText(
        fonts, std::string(wording), {label.font, label.fontSize, label.bold, label.lineSpacing, 0, 1});
    ASSERT_TRUE(pixels) << wording;
    const engine::Vec2 box = label.gameObject().rectTransform()->sizeDelta;
    EXPECT_LE(pixels->w, box.x) << wording;
    EXPECT_LE(pixels->h, box.y) << wording;
  }
}

}  // namespace
