/*
 * Builds the consent canvas with its four pages, toggles and buttons, and connects them to the
 * GDPRManager and the PersistentData on the canvas's root. The values come from two places:
 * kConsentLayout, and the kGdpr table here, which holds the buttons, their labels and the toggles'
 * starting states. The pages and buttons are made first; a later call finds them again through the
 * stored manager and the buttons' names to add the texts.
 */
#include "game/scene/gdpr_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/consent/gdpr_manager.h"
#include "game/consent/persistent_data.h"
#include "game/consent/toggle_controller.h"
#include "game/consent/toggle_controller_analytics.h"
#include "game/consent/toggle_controller_personalised_ads.h"
#include "game/scene/consent_page_parts.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"

namespace {

using namespace gdpr_screen;

// Keeps a button with its label, because the button is made in BuildGdprScreen and the label only
// in AddGdprTexts, which needs the button's name to find it.
struct LabelledButton {
  ButtonValues button;
  TextValues label;
};

struct GdprValues {
  const char* canvas = "GDPR";
  int sortingOrder = 40;  // over the covers: the pages may open before the game shows
  CoverValues boardBkgd{"boardBkgd", "1B2233", 1};
  // The last value is the starting state: the agreement starts off, the two choices on the options
  // page start on.
  ToggleValues agree{kAgreeToggle, "gdprAgree", kConsentLayout.agreeX, kConsentLayout.agreeY, false};
  ToggleValues analytics{kAnalyticsToggle, "gdprAnalytics", 0, kConsentLayout.analyticsY, true};
  ToggleValues ads{kAdsToggle, "gdprAds", 0, kConsentLayout.adsY, true};
  // The label's name ends the path in the header, here window0/playBtn/consentPlay. The header has
  // no assert for the button label paths, so a renamed button or label has to be changed there by
  // hand.
  LabelledButton play{{kPlayBtn, "gdprPlay", -1.6}, ButtonLabel("consentPlay", 34)};
  LabelledButton moreInfo{{kMoreInfoBtn, "gdprMoreInfo", -2.9}, ButtonLabel("consentMoreInfo", 26)};
  LabelledButton options{{kOptionsBtn, "gdprMoreInfo2", -1.6}, ButtonLabel("consentOptions", 28)};
  LabelledButton back{{kBackBtn, "gdprBack", -2.9}, ButtonLabel("consentBack", 28)};
  LabelledButton privacy{{kPrivacyBtn, "gdprPrivacy", -1.3}, ButtonLabel("consentPrivacy", 22)};
  // Shares its object name and label with the play button of window0, which works because they sit
  // under different pages; the second string tells the two apart.
  LabelledButton play2{{kPlayBtn, "gdprPlay2", -2.6}, ButtonLabel("consentPlay", 34)};
  LabelledButton fix{{kFixBtn, "gdprLetMeFix", -1.6}, ButtonLabel("consentLetMeFix", 26)};
  LabelledButton understand{{kUnderstandBtn, "gdprUnderstand", -2.9}, ButtonLabel("consentUnderstand", 24)};
};
constexpr GdprValues kGdpr{};

// Takes an index from 0 to 3 and does not check it. The count starts at zero, so what the header
// calls page 3, the options, is index 2 here.
engine::GameObject* Page(const GameScreens& screens, int page) {
  const GDPRManager& manager = *screens.gdprManager;
  engine::GameObject* const pages[] = {manager.window0, manager.window1, manager.window2, manager.window3};
  return pages[page];
}

// The button has to exist already under this very page, as the result of Find is used straight
// away.
void ButtonText(engine::GameObject& page, const LabelledButton& values) {
  ScreenText(*page.Find(values.button.name), values.label);
}

}  // namespace

void BuildGdprScreen(engine::Scene& scene, GameScreens& screens) {
  engine::GameObject& root = ScreenCanvas(scene, kGdpr.canvas, kGdpr.sortingOrder);
  PersistentData& data = root.AddComponent<PersistentData>();
  data.analyticsOn = kConsentLayout.analyticsOn;
  data.personalisedAds = kConsentLayout.personalisedAds;
  // Taken from the agree toggle's own starting state, so that the stored consent and the toggle
  // begin alike, both off.
  data.consentOn = kGdpr.agree.isOn;
  GDPRManager& manager = root.AddComponent<GDPRManager>();
  manager.persistantData = &data;
  // Made before the pages, so that it lies behind them.
  manager.boardBkgd = &Cover(root, kGdpr.boardBkgd).gameObject();
  manager.window0 = &ConsentPage(root, kWindow0);
  manager.window1 = &ConsentPage(root, kWindow1);
  manager.window2 = &ConsentPage(root, kWindow2);
  manager.window3 = &ConsentPage(root, kWindow3);
  // Sets the first page's own flag only; it stays out of sight until the root, hidden at the end,
  // is shown.
  manager.window0->SetActive(true);
  manager.mainOverlay = screens.MaxOverlay;

  ToggleController& agree = ConsentToggle<ToggleController>(*manager.window0, kGdpr.agree, root);
  // The toggle is given the play button of window0 alone; the one on window2 is not tied to it.
  agree.playButton = &ChildButton(*manager.window0, kGdpr.play.button);
  ChildButton(*manager.window0, kGdpr.moreInfo.button);
  ChildButton(*manager.window1, kGdpr.options.button);
  ChildButton(*manager.window1, kGdpr.back.button);
  manager.analyticsToggle = &ConsentToggle<ToggleControllerAnalytics>(*manager.window2, kGdpr.analytics, root);
  manager.personalToggle = &ConsentToggle<ToggleControllerPersonalisedAds>(*manager.window2, kGdpr.ads, root);
  ChildButton(*manager.window2, kGdpr.privacy.button);
  ChildButton(*manager.window2, kGdpr.play2.button);
  ChildButton(*manager.window3, kGdpr.fix.button);
  ChildButton(*manager.window3, kGdpr.understand.button);

  screens.GDPRScreen = &root;
  screens.gdprManager = &manager;
  root.SetActive(false);
}

void AddGdprTexts(GameScreens& screens) {
  // TextValues holds a height but no sideways position, so x is set afterwards.
  for (const ConsentPageText& text : kConsentLayout.texts) ScreenText(*Page(screens, text.page), text.text).x(text.x);
  GDPRManager& manager = *screens.gdprManager;
  // The pairs here have to match the pages the buttons were built on, or the lookup by name fails.
  for (const LabelledButton* button : {&kGdpr.play, &kGdpr.moreInfo}) ButtonText(*manager.window0, *button);
  for (const LabelledButton* button : {&kGdpr.options, &kGdpr.back}) ButtonText(*manager.window1, *button);
  for (const LabelledButton* button : {&kGdpr.privacy, &kGdpr.play2}) ButtonText(*manager.window2, *button);
  for (const LabelledButton* button : {&kGdpr.fix, &kGdpr.understand}) ButtonText(*manager.window3, *button);
  // The ads toggle words its own state, in English whatever the language.
  Txt& adsLabel = ScreenText(*manager.window2, kConsentLayout.adsLabel);
  // The toggle and the manager share this one text, so a change made through either shows in the
  // same place.
  manager.personalToggle->seePersonalisedAds = &adsLabel;
  manager.toggleTxt = &adsLabel;
}
