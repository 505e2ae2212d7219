#include "game/consent/gdpr_manager.h"

#include "engine/scene/game_object.h"
#include "game/consent/consent_record.h"
#include "game/consent/persistent_data.h"
#include "persistence/pd.h"
#include "platform/services/analytics.h"
#include "platform/services/browser.h"
#include "services/ga.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

void GDPRManager::Begin() {
  if (mainOverlay) mainOverlay->SetActive(false);
  gameObject().SetActive(true);
  GA::LogCustom("TestGA:Page1");
}

void GDPRManager::BeginOptions() {
  GA::LogCustom("TestGA:Page1");
  optionMode = true;
  if (boardBkgd) boardBkgd->SetActive(false);
  gameObject().SetActive(true);
  for (engine::GameObject* window : {window0, window1, window3}) window->SetActive(false);
  window2->SetActive(true);
}

// Page 1's play is pressable only once the player agrees. Opened from the
// settings the game runs already, so it is not started again.
void GDPRManager::PlayBtn() { Accept(); }

void GDPRManager::PlayBtn2() {
  if (!persistantData->analyticsOn) {
    GA::LogCustom("TestGA:Page4");
    Show(window3, window2);
  } else if (!persistantData->consentOn) {
    Show(window0, window2);
    GA::LogCustom("TestGA:Page1");
  } else {
    Accept();
  }
}

void GDPRManager::MoreInfoBtn() {
  Show(window1, window0);
  GA::LogCustom("TestGA:Page2");
}

void GDPRManager::BackBtn() {
  Show(window0, window1);
  GA::LogCustom("TestGA:Page1");
}

void GDPRManager::MoreInfoBtn2() {
  Show(window2, window1);
  GA::LogCustom("TestGA:Page3");
}

void GDPRManager::HereBtn() {
  didClickPrivacy = true;
  Util::Vibrate(platform::HapticPattern::Selection);
  GA::LogCustom("TestGA:ClickedOnPrivacyPolicy");
  // A desktop without a browser logs it; the pages stay either way.
  platform::OpenAddress(privacyAddress);
}

void GDPRManager::LetMeFixBtn() {
  GA::LogCustom("TestGA:LetMeFix");
  Show(window2, window3);
}

// The player goes on without analytics.
void GDPRManager::understandBtn() {
  GA::LogCustom("TestGA:IUnderstand");
  if (!persistantData->consentOn) {
    GA::LogCustom("TestGA:Page1");
    Show(window0, window3);
  } else {
    Accept();
  }
}

void GDPRManager::UpdatePersonalizedTxt(bool _state) {
  toggleTxt->text(_state ? kTailoredText : kNotTailoredText);
}

// The file is written by the start-up that follows, or in options mode by the next save.
void GDPRManager::UpdateSaveDataSettings() { StoreConsentChoices(*persistantData, pd::saveData()); }

void GDPRManager::Accept() {
  UpdateSaveDataSettings();
  gameObject().SetActive(false);
  // The start-up starts analytics with its consent; a player who turns it on
  // later in the settings gets it now rather than at the next launch.
  if (optionMode && persistantData->analyticsOn) platform::analytics().Initialize();
  if (!optionMode) listener->ConsentGiven();
}

void GDPRManager::Show(engine::GameObject* shown, engine::GameObject* hidden) {
  shown->SetActive(true);
  hidden->SetActive(false);
}
