/*
 * Builds the settings by laying files over the built-in defaults. LoadSettings calls Layer for
 * each file, and ApplySettingsFile passes each entry to Apply, which finds its key in kFields and
 * runs the function listed there. That function checks the JSON type and the range or form before
 * it writes the member, and returns a problem text otherwise. Changes are made on a copy that
 * replaces the settings only when every entry was accepted.
 */
#include "platform/services/settings.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "platform/files/read_file.h"
#include "platform/services/browser.h"
#include "platform/services/flat_json.h"

namespace platform {
namespace {

using nlohmann::json;
using Problem = std::optional<std::string>;

constexpr const char* kFileName = "settings.json";

Problem RewardedVideoKey(Settings& settings, const json& value, const std::filesystem::path&) {
  // The type test must come first: get_ref throws when the value isn't a string.
  if (!value.is_string() || !IsRewardedVideoKey(value.get_ref<const std::string&>()))
    return "the rewarded-video key must be 8 lowercase hexadecimal characters";
  settings.rewardedVideoKey = value.get<std::string>();
  return std::nullopt;
}

Problem RewardedVideoSeconds(Settings& settings, const json& value, const std::filesystem::path&) {
  constexpr std::int64_t kFewest = 1, kMost = 60;
  // An unsigned number too large for int64 converts to a negative one and so fails the lower
  // bound. Past this test the value is 1 to 60, which makes the narrowing to int below lossless.
  if (!value.is_number_integer() || value.get<std::int64_t>() < kFewest || value.get<std::int64_t>() > kMost)
    return "must be a whole number of seconds from " + std::to_string(kFewest) + " to " +
           std::to_string(kMost);
  settings.rewardedVideoSeconds = value.get<int>();
  return std::nullopt;
}

// The member is a template argument, so each address setting gets a plain function of its own that
// fits the apply pointer in kFields.
template <std::string Settings::*Member>
Problem Address(Settings& settings, const json& value, const std::filesystem::path&) {
  if (!value.is_string() || !IsWebAddress(value.get_ref<const std::string&>()))
    return "must be an http or https address";
  settings.*Member = value.get<std::string>();
  return std::nullopt;
}

template <bool Settings::*Member>
Problem Switch(Settings& settings, const json& value, const std::filesystem::path&) {
  if (!value.is_boolean()) return "must be true or false";
  settings.*Member = value.get<bool>();
  return std::nullopt;
}

Problem RemoteVariablesFile(Settings& settings, const json& value, const std::filesystem::path& folder) {
  // Null clears a path that an earlier layer set, which leaving the key out would not do.
  if (value.is_null()) {
    settings.remoteVariablesFile.reset();
    return std::nullopt;
  }
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) return "must be a file path or null";
  // Joined to the folder of the settings file: "remote.json" named in /data/settings.json becomes
  // /data/remote.json. An absolute path replaces the folder.
  settings.remoteVariablesFile = folder / value.get<std::string>();
  return std::nullopt;
}

// Pairs a key with the function that checks and stores its value. A problem text states the rule
// but not the value, since it ends up in the log and the value may be the rewarded-video key.
struct Field {
  std::string_view key;
  Problem (*apply)(Settings&, const json&, const std::filesystem::path& folder);
};

// A new setting needs a row here as well as its member in Settings; a key without a row makes the
// whole file refused as an unknown setting.
constexpr Field kFields[] = {
    {"rewardedVideoKey", RewardedVideoKey},
    {"privacyPolicyAddress", Address<&Settings::privacyPolicyAddress>},
    {"termsAddress", Address<&Settings::termsAddress>},
    {"storeAddress", Address<&Settings::storeAddress>},
    {"analyticsService", Switch<&Settings::analyticsService>},
    {"advertisingService", Switch<&Settings::advertisingService>},
    {"rewardedVideoAvailable", Switch<&Settings::rewardedVideoAvailable>},
    {"rewardedVideoSeconds", RewardedVideoSeconds},
    {"consentRegion", Switch<&Settings::consentRegion>},
    {"askConsentAtLaunch", Switch<&Settings::askConsentAtLaunch>},
    {"consentScene", Switch<&Settings::consentScene>},
    {"debugActive", Switch<&Settings::debugActive>},
    {"testGA", Switch<&Settings::testGA>},
    {"remoteVariablesFile", RemoteVariablesFile},
};

Problem Apply(Settings& settings, const FlatEntry& entry, const std::filesystem::path& folder) {
  const auto field = std::find_if(std::begin(kFields), std::end(kFields),
                                  [&](const Field& known) { return known.key == entry.key; });
  if (field == std::end(kFields)) return "unknown setting";
  return field->apply(settings, entry.value, folder);
}

// One layer of the settings; a refused file leaves them as they were.
void Layer(Settings& settings, const std::filesystem::path& file, bool required, std::string_view kept) {
  // Only a required file is missed aloud. The data folder's file is optional, so its absence is
  // silent.
  if (!files::Exists(file)) {
    if (required) engine::log::Warning("settings: no file " + file.string() + "; " + std::string(kept));
    return;
  }
  // The result is a separate copy, moved in only on success, so a file whose third entry is bad
  // doesn't leave its first two applied.
  auto applied = ApplySettingsFile(settings, file);
  if (applied) settings = std::move(*applied);
  else engine::log::Warning("settings: " + applied.error() + "; " + std::string(kept));
}

}  // namespace

bool IsRewardedVideoKey(std::string_view key) {
  const auto lowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  // The length is exact and capitals fail: "0a1b2c3d" passes, "0A1B2C3D" and "0a1b2c3" don't.
  return key.size() == 8 && std::all_of(key.begin(), key.end(), lowerHex);
}

Result<Settings> ApplySettingsFile(const Settings& base, const std::filesystem::path& file) {
  const auto entries = ReadFlatObject(file);
  if (!entries) return Error{entries.error()};
  Settings settings = base;
  // Stops at the first problem, so the message names one entry even when several are wrong.
  for (const FlatEntry& entry : *entries)
    if (Problem problem = Apply(settings, entry, file.parent_path()))
      return Error{"refused " + file.string() + ", " + Where(entry.line, entry.key) + ": " + *problem};
  return settings;
}

Settings LoadSettings(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder) {
  Settings settings;
  // The order sets the precedence: the data folder's layer comes second, so its values win, and
  // keys it lacks keep what this layer gave.
  Layer(settings, assetsFolder / "settings" / kFileName, true, "using the built-in defaults");
  Layer(settings, dataFolder / kFileName, false, "keeping the values before it");
  return settings;
}

}  // namespace platform
