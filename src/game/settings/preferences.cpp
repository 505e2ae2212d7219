/*
 * Loads and saves the player's preferences as a flat JSON object in a given folder. Reading is all
 * or nothing: one refused entry gives the defaults for the whole file. Both directions share one
 * key constant, so what is written can be read back.
 */
#include "game/settings/preferences.h"

#include <string>

#include "engine/core/log.h"
#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "platform/services/flat_json.h"

namespace {

constexpr std::string_view kReducedMotion = "reducedMotion";

// The reason the entries cannot be taken, or empty.
std::string Apply(const platform::FlatObject& entries, const std::filesystem::path& file,
                  Preferences& preferences) {
  // Stops at the first refusal, perhaps after setting a value, so the caller must drop the object
  // when a reason comes back. An empty object passes and leaves the defaults.
  for (const platform::FlatEntry& entry : entries) {
    const std::string where = "refused " + file.string() + ", " + platform::Where(entry.line, entry.key);
    if (entry.key != kReducedMotion) return where + ": unknown preference";
    if (!entry.value.is_boolean()) return where + ": must be true or false";
    preferences.reducedMotion = entry.value.get<bool>();
  }
  return {};
}

}  // namespace

Preferences ReadPreferences(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kPreferencesFile;
  // No file is a normal case, so the defaults come back without a warning.
  if (!platform::files::Exists(file)) return {};
  const auto entries = platform::ReadFlatObject(file);
  Preferences read;
  const std::string problem = entries ? Apply(*entries, file, read) : entries.error();
  if (problem.empty()) return read;
  engine::log::Warning("preferences: " + problem + "; using the defaults");
  return {};
}

bool WritePreferences(const std::filesystem::path& folder, const Preferences& preferences) {
  const std::string text = "{\n  \"" + std::string(kReducedMotion) + "\": " +
                           (preferences.reducedMotion ? "true" : "false") + "\n}\n";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const platform::Status written =
      platform::files::WriteAtomically(folder / kPreferencesFile, {bytes, text.size()});
  // A failed write is logged and also returned as false.
  if (!written) engine::log::Warning("preferences: " + written.error());
  return written.ok();
}
