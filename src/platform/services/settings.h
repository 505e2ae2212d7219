#pragma once
// The game's settings: assets/settings/settings.json, over which a file of
// the same name in the data folder may set any of the values. The defaults
// below are those of the assets file, for when it is broken.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

struct Settings {
  // The rewarded-video application key: never logged, never shown.
  std::string rewardedVideoKey = "a1b2c3d4";
  std::string privacyPolicyAddress = "https://zoomtown.example/privacy";
  std::string termsAddress = "https://zoomtown.example/terms";
  // The game's page in the store, where the rate prompt sends a player.
  std::string storeAddress = "https://zoomtown.example/store";
  // Whether the stand-in analytics and advertising services work at all.
  bool analyticsService = true;
  bool advertisingService = true;
  // The stand-in's rewarded videos: whether one is ready, and how long each
  // runs (whole seconds, 1 to 60).
  bool rewardedVideoAvailable = true;
  int rewardedVideoSeconds = 5;
  // Whether the player is in a region where consent must be asked.
  bool consentRegion = true;
  // A publisher's build: the consent pages before the game, in a consent
  // region, until the player accepted.
  bool askConsentAtLaunch = false;
  // With askConsentAtLaunch: the pages as a first scene of their own, which
  // loads the game once the player accepts, instead of over the game scene.
  bool consentScene = false;
  bool debugActive = false;
  bool testGA = false;
  // Relative to the folder of the file that names it.
  std::optional<std::filesystem::path> remoteVariablesFile;

  bool operator==(const Settings&) const = default;
};

// 8 lowercase hexadecimal characters.
bool IsRewardedVideoKey(std::string_view key);

// The file's values over base. A broken file (bad JSON, an unknown key, a
// wrong type, a bad key, address or length) is refused whole, with a message
// that names the file, the line and the key and never quotes a value.
Result<Settings> ApplySettingsFile(const Settings& base, const std::filesystem::path& file);

// The built-in defaults, then the assets' file, then the data folder's; a
// refused file is one log line and leaves the values before it.
Settings LoadSettings(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);

}  // namespace platform
