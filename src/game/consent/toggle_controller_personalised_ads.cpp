/*
 * Writes the personalised-ads choice to the shared data, then reads it back for isOn and the
 * label.
 */
#include "game/consent/toggle_controller_personalised_ads.h"

#include <string>

#include "game/consent/persistent_data.h"
#include "ui/display/txt.h"

void ToggleControllerPersonalisedAds::Start() {
  TakeParts();
  // Must precede Draw, since it sets the isOn that Draw is given.
  CheckPersonalisedAds();
  Draw(isOn);
}

void ToggleControllerPersonalisedAds::Toggle(bool toggleStatus) {
  persistentData->personalisedAds = toggleStatus;
  Draw(toggleStatus);
  CheckPersonalisedAds();
}

void ToggleControllerPersonalisedAds::CheckPersonalisedAds() {
  isOn = persistentData->personalisedAds;
  if (seePersonalisedAds) seePersonalisedAds->text(std::string(isOn ? kSeeTailored : kDontSeeTailored));
}
