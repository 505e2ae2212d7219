/*
 * Builds the consent pages as a scene of their own and tells whether a launch begins with them.
 * BuildConsentScene settles the language, sets up the canvas and the choices, then makes four
 * hidden pages and fills them with toggles, buttons and texts, the last two from tables whose rows
 * give a page index. The choices sit on a separate root object, which the Consent component and
 * the three toggles point to and KeptConsentChoices later looks up by name. Parts fetched with
 * Find must be built before the lookup.
 */
#include "game/scene/consent_screen.h"

#include <string>

#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/consent/consent.h"
#include "game/consent/consent_record.h"
#include "game/consent/persistent_data.h"
#include "game/consent/toggle_controller.h"
#include "game/consent/toggle_controller_analytics.h"
#include "game/consent/toggle_controller_personalised_ads.h"
#include "game/scene/consent_page_parts.h"
#include "game/scene/game_scene.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "localization/localizer.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/display/txt.h"

namespace {

using namespace consent_screen;

// A button of a page and its label's key.
struct PageButton {
  // Index into the pages array of BuildConsentScene: 0 to 3 are the four windows and 4 is the
  // canvas itself, which keeps the settings button outside the windows.
  int page;
  ButtonValues button;
  const char* key;
};

struct ConsentValues {
  int sortingOrder = 0;
  CoverValues background{"background", "1B2233", 1};
  ToggleValues agree{"toggleAge", "consentAgree", kConsentLayout.agreeX, kConsentLayout.agreeY, false};
  ToggleValues analytics{"toggleAnalytics", "consentAnalytics", 0, kConsentLayout.analyticsY, true};
  ToggleValues ads{"togglePersonalisedAds", "consentAds", 0, kConsentLayout.adsY, true};
  // Row 0 has to stay the first window's play button, because the agree toggle gets its playButton
  // through that row's name. Names may repeat across pages, as playBtn does on pages 0 and 2, so a
  // lookup must start from the right page.
  PageButton buttons[9] = {
      {0, {"playBtn", "consentPlay", -1.6}, "consentPlay"},
      {0, {"moreInfoBtn", "consentMoreInfo", -2.9}, "consentMoreInfo"},
      {1, {"optionsBtn", "consentMoreInfo2", -1.6}, "consentOptions"},
      {1, {"backBtn", "consentBack", -2.9}, "consentBack"},
      {2, {"privacyBtn", "consentPrivacy", -1.3}, "consentPrivacy"},
      {2, {"playBtn", "consentPlay3", -2.6}, "consentPlay"},
      {3, {"fixBtn", "consentFix", -1.6}, "consentLetMeFix"},
      {3, {"understandBtn", "consentUnderstand", -2.9}, "consentUnderstand"},
      {4, {kSettings, "consentSettings", -4.2}, "consentOptions"},
  };
  int buttonFontSize = 24;
};
constexpr ConsentValues kConsent{};

void Bind(Txt& text, const char* key) { Localizer::str(*text.txt, key); }

}  // namespace

namespace {

// What an earlier launch stored, only looked at: the game's start-up reads
// it for itself, and deals with a damaged file once.
SaveData EarlierRecord() { return DataManager::Peek(Cars::SaveRecordDomain()); }

}  // namespace

bool ConsentSceneFirst() { return gv::askConsentAtLaunch && gv::consentScene && gv::consentRegion; }

PersistentData* KeptConsentChoices(const engine::Scene& scene) {
  engine::GameObject* kept = scene.Find(kData);
  return kept ? kept->GetComponent<PersistentData>() : nullptr;
}

Consent& BuildConsentScene(engine::Scene& scene) {
  // Before the game there is no record of a chosen language: the system's.
  const std::string language = Localizer::DecideLanguage();
  // The language is recorded only once ParseXML reports success; otherwise activeLanguage keeps
  // the value it had.
  if (Localizer::ParseXML(language)) pd::saveData().activeLanguage = language;
  scene.CreateObject(std::string(game_scene::kMainCamera)).AddComponent<engine::Camera>();
  engine::GameObject& canvas = ScreenCanvas(scene, std::string(kCanvas).c_str(), kConsent.sortingOrder);
  Cover(canvas, kConsent.background);
  // A root of its own: the game scene keeps it, not the pages.
  engine::GameObject& dataObject = scene.CreateObject(std::string(kData));
  PersistentData& data = dataObject.AddComponent<PersistentData>();
  data.analyticsOn = kConsentLayout.analyticsOn;
  data.personalisedAds = kConsentLayout.personalisedAds;
  data.consentOn = kConsent.agree.isOn;
  // The defaults above go in first; set after this call, they would overwrite whatever it takes
  // from the earlier record.
  ShowStoredChoices(EarlierRecord(), data);
  Consent& consent = canvas.AddComponent<Consent>();
  consent.persistantData = &dataObject;
  consent.privacyAddress = gv::privacyPolicyAddress;
  engine::GameObject* pages[5] = {&ConsentPage(canvas, kFirstWindow), &ConsentPage(canvas, kSecondWindow),
                                  &ConsentPage(canvas, kThirdWindow), &ConsentPage(canvas, kFourthWindow),
                                  &canvas};
  consent.firstWindow = pages[0];
  consent.secondWindow = pages[1];
  consent.thirdWindow = pages[2];
  consent.fourthWindow = pages[3];

  ToggleController& agree = ConsentToggle<ToggleController>(*pages[0], kConsent.agree, dataObject);
  consent.toggleAge = &agree.gameObject();
  consent.toggleAnalytics =
      &ConsentToggle<ToggleControllerAnalytics>(*pages[2], kConsent.analytics, dataObject).gameObject();
  ToggleControllerPersonalisedAds& ads =
      ConsentToggle<ToggleControllerPersonalisedAds>(*pages[2], kConsent.ads, dataObject);
  consent.togglePersonalisedAds = &ads.gameObject();
  for (const PageButton& row : kConsent.buttons) {
    // The row with consentPlay3, for example, has page 2 and y -2.6, so its button becomes a child
    // of thirdWindow, below the centre.
    BaseButton& button = ChildButton(*pages[row.page], row.button);
    Bind(ScreenText(button.gameObject(), ButtonLabel(row.key, kConsent.buttonFontSize)), row.key);
  }
  agree.playButton = pages[0]->Find(kConsent.buttons[0].button.name)->GetComponent<BaseButton>();
  // The settings button comes from the last row of the button table, so this lookup has to follow
  // the loop.
  consent.settings = canvas.Find(kSettings);
  consent.settings->SetActive(false);
  for (const ConsentPageText& text : kConsentLayout.texts) {
    Txt& made = ScreenText(*pages[text.page], text.text);
    made.x(text.x);
    // The text's name doubles as its string key. It is a string_view, which need not end in a
    // null, so it is copied into a string first.
    Bind(made, std::string(text.text.name).c_str());
  }
  // Not bound to a key here, unlike the texts in the loop: the ads toggle is given the text
  // itself.
  ads.seePersonalisedAds = &ScreenText(*pages[2], kConsentLayout.adsLabel);
  return consent;
}
