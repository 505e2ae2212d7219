/*
 * Converts the consent choices between the pages' booleans and the save record's integers.
 */
#include "game/consent/consent_record.h"

#include "game/consent/persistent_data.h"
#include "persistence/save_data.h"
#include "platform/services/advertising.h"

void StoreConsentChoices(const PersistentData& data, SaveData& record) {
  record.hasAcceptedGDPR = 1;
  record.analyticsOn = data.analyticsOn ? 1 : 0;
  platform::advertising().SetConsent(data.personalisedAds);
  record.personalisedAds = data.personalisedAds ? 1 : 0;
}

void ShowStoredChoices(const SaveData& record, PersistentData& data) {
  // Any value but 1 leaves data untouched.
  if (record.hasAcceptedGDPR != 1) return;
  data.hasAccepted = true;
  // An earlier acceptance implies the agreement, so consentOn is set here, not read from the
  // record.
  data.consentOn = true;
  data.analyticsOn = record.analyticsOn == 1;
  data.personalisedAds = record.personalisedAds == 1;
}
