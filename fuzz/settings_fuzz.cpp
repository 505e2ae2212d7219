// A settings file in the data folder, from anywhere: refused whole or taken
// whole over the assets' settings, and what is taken keeps every value's rule.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz_support.h"
#include "platform/services/browser.h"
#include "platform/services/settings.h"

namespace {

const std::filesystem::path kAssets = ZOOMTOWN_SOURCE_ASSETS;

bool KeepsTheRules(const platform::Settings& s) {
  return platform::IsRewardedVideoKey(s.rewardedVideoKey) && platform::IsWebAddress(s.privacyPolicyAddress) &&
         platform::IsWebAddress(s.termsAddress) && platform::IsWebAddress(s.storeAddress) &&
         s.rewardedVideoSeconds >= 1 && s.rewardedVideoSeconds <= 60;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteScratch("settings.json", data, size);
  static const platform::Settings assets = platform::LoadSettings(kAssets, {});
  const auto applied = platform::ApplySettingsFile(assets, file);
  if (applied) fuzz::Require(KeepsTheRules(*applied), "a settings file taken keeps every value's rule");
  fuzz::Require(platform::LoadSettings(kAssets, file.parent_path()) == (applied ? *applied : assets),
                "the data folder's file is taken whole over the assets' or not at all");
  return 0;
}
