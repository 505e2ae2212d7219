#pragma once
// The player's choices that the save record does not carry, so that a phone's
// own reader of the record still reads it: "preferences.json" beside the save,
// one flat JSON object, e.g. {"reducedMotion": true}.
#include <filesystem>
#include <string_view>

struct Preferences {
  bool reducedMotion = false;  // no camera shake, no pulses, no celebration bursts

  bool operator==(const Preferences&) const = default;
};

inline constexpr std::string_view kPreferencesFile = "preferences.json";

// The folder's file over the defaults. No file gives the defaults; a broken
// one (bad JSON, an unknown key, a wrong type) is one log line and the defaults.
Preferences ReadPreferences(const std::filesystem::path& folder);

// Replaces the folder's file whole; false, with one log line, when it cannot.
bool WritePreferences(const std::filesystem::path& folder, const Preferences& preferences);
