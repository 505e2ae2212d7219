/*
 * Passes settings on unchecked and unchanged: plain values land in the globals of gv and IS, while
 * the remote-variable file and the service switches go through calls. There is no branch, so the
 * video settings are handed over even when advertising is marked unavailable. A later change to
 * the settings object calls for another run.
 */
#include "game/settings_switches.h"

#include "state/gv.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_variables.h"
#include "services/is.h"

void ApplySettings(const platform::Settings& settings) {
  gv::debugActive = settings.debugActive;
  gv::testGA = settings.testGA;
  gv::storeAddress = settings.storeAddress;
  gv::privacyPolicyAddress = settings.privacyPolicyAddress;
  gv::termsAddress = settings.termsAddress;
  gv::consentRegion = settings.consentRegion;
  gv::askConsentAtLaunch = settings.askConsentAtLaunch;
  gv::consentScene = settings.consentScene;
  platform::remote_variables::UseFile(settings.remoteVariablesFile);
  platform::analytics().SetAvailable(settings.analyticsService);
  platform::advertising().SetAvailable(settings.advertisingService);
  platform::advertising().SetHasVideos(settings.rewardedVideoAvailable);
  platform::advertising().SetVideoSeconds(settings.rewardedVideoSeconds);
  IS::APP_KEY = settings.rewardedVideoKey;
}
