#include "platform/services/advertising.h"

#include "engine/core/log.h"
#include "platform/services/settings.h"

namespace platform {

void Advertising::Initialize(std::string_view appKey) {
  if (!available_) {
    engine::log::Debug("advertising: switched off in the settings");
  } else if (!IsRewardedVideoKey(appKey)) {
    engine::log::Warning("advertising: refused the rewarded-video key");
  } else {
    initialized_ = true;
    engine::log::Debug("advertising: initialized with the rewarded-video key");
  }
}

Advertising& advertising() {
  static Advertising sdk;
  return sdk;
}

}  // namespace platform
