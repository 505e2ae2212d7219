/*
 * Runs the first scene's four consent windows: ButtonClick maps a button's type to a toggle or to
 * a handler, and the handlers swap windows according to the choices held in data. Start has to
 * come first, because it fetches data and the three toggle controllers that the presses use
 * without a null check. Accepting through Accept or ClickIUnderstand sets hasAccepted, asks for
 * the game scene and shows the settings object.
 */
#include "game/consent/consent.h"

#include <string_view>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/consent/persistent_data.h"
#include "game/consent/toggle_controller.h"
#include "game/consent/toggle_controller_analytics.h"
#include "game/consent/toggle_controller_personalised_ads.h"
#include "platform/services/browser.h"

namespace {

struct ConsentButton {
  std::string_view type;
  void (Consent::*press)();
};

// The types are distinct, so row order does not matter. The toggles are handled in ButtonClick
// because they call their own controllers, not a method of Consent.
constexpr ConsentButton kButtons[] = {
    {"consentPlay", &Consent::ClickedPlayFirstWindow},
    {"consentPlay3", &Consent::ClickedPlayThirdWindow},
    {"consentUnderstand", &Consent::ClickIUnderstand},
    {"consentMoreInfo", &Consent::ClickedMoreInfoFirstWindow},
    {"consentMoreInfo2", &Consent::ClickedMoreInfoSecondWindow},
    {"consentBack", &Consent::ClickedBackSecondWindow},
    {"consentFix", &Consent::FixSettings},
    {"consentPrivacy", &Consent::ClickedPrivacyPolicy},
    {"consentSettings", &Consent::ClickOnSettings},
    {"consentSave", &Consent::ClickOnSave},
};

void Show(engine::GameObject* object, bool shown) { object->SetActive(shown); }

}  // namespace

// The choices reach the game scene on their own object, kept across the load;
// the game's start-up stores them.
void Consent::Start() {
  ButtonController::registered = this;
  engine().scenes().KeepAcrossLoads(*persistantData);
  data = persistantData->GetComponent<PersistentData>();
  toggleControllerAge = toggleAge->GetComponent<ToggleController>();
  toggleControllerPersonalisedAds = togglePersonalisedAds->GetComponent<ToggleControllerPersonalisedAds>();
  toggleControllerAnalytics = toggleAnalytics->GetComponent<ToggleControllerAnalytics>();
  if (data->hasAccepted) {
    Show(firstWindow, false);
    LoadGame();
    Show(settings, true);
  } else {
    Show(firstWindow, true);
  }
}

void Consent::Accept() {
  data->SaveHasAccepted();
  LoadGame();
  Show(firstWindow, false);
  Show(thirdWindow, false);
  Show(fourthWindow, false);
  Show(settings, true);
}

void Consent::ClickedPlayFirstWindow() {
  if (data->consentOn) Accept();
}

void Consent::ClickedPlayThirdWindow() {
  // Analytics is tested before the agreement. With both off, the player sees the fourth window
  // first, and ClickIUnderstand then leads to the first window for the missing agreement.
  if (!data->analyticsOn) {
    Show(thirdWindow, false);
    Show(fourthWindow, true);
  } else if (!data->consentOn) {
    Show(thirdWindow, false);
    Show(firstWindow, true);
  } else {
    Accept();
  }
}

void Consent::ClickIUnderstand() {
  Show(fourthWindow, false);
  if (!data->consentOn) {
    Show(firstWindow, true);
    return;
  }
  LoadGame();
  data->SaveHasAccepted();
  Show(settings, true);
}

void Consent::ClickedMoreInfoFirstWindow() {
  Show(firstWindow, false);
  Show(secondWindow, true);
}

void Consent::ClickedMoreInfoSecondWindow() {
  Show(secondWindow, false);
  Show(thirdWindow, true);
}

void Consent::ClickedBackSecondWindow() {
  Show(secondWindow, false);
  Show(firstWindow, true);
}

void Consent::FixSettings() {
  Show(fourthWindow, false);
  Show(thirdWindow, true);
}

void Consent::ClickedPrivacyPolicy() { platform::OpenAddress(privacyAddress); }

void Consent::ClickOnSettings() {
  // The toggles' isOn is refreshed from data because ButtonClick passes its opposite to Toggle.
  Show(thirdWindow, true);
  toggleControllerPersonalisedAds->CheckPersonalisedAds();
  toggleControllerAnalytics->CheckAnalyticsChoice();
}

void Consent::ClickOnSave() { Show(thirdWindow, false); }

// The game scene's first frame may take a press before its controller registers.
void Consent::OnDestroy() {
  // Once another controller has registered, its pointer must survive this scene's end; otherwise
  // the pointer to this object is cleared before it dangles.
  if (ButtonController::registered == this) ButtonController::registered = nullptr;
}

void Consent::ButtonClick(const std::string& _type, BaseButton&) {
  // This press only starts a slide, and consentOn changes when the slide ends. The other two
  // toggles write their choice at once.
  if (_type == "consentAgree") return toggleControllerAge->Switching();
  if (_type == "consentAnalytics") return toggleControllerAnalytics->Toggle(!toggleControllerAnalytics->isOn);
  if (_type == "consentAds")
    return toggleControllerPersonalisedAds->Toggle(!toggleControllerPersonalisedAds->isOn);
  // A type without a row falls through and does nothing.
  for (const ConsentButton& button : kButtons)
    if (button.type == _type) return (this->*button.press)();
}

// A scene without the game registered (a test's) stays where it is.
void Consent::LoadGame() {
  if (engine().scenes().Has(kGameScene)) engine().scenes().LoadAsync(kGameScene);
}
