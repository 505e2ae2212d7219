/*
 * Looks up whole numbers by name in a JSON file that is read lazily. UseFile records the path and
 * drops the cached values; the next Get goes through ValuesOnce, which fills the cache that later
 * calls share. Reading is all or nothing: one entry that WholeNumber refuses discards the whole
 * file.
 */
#include "platform/services/remote_variables.h"

#include <limits>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "platform/files/read_file.h"
#include "platform/services/flat_json.h"

namespace platform::remote_variables {
namespace {

using Values = std::map<std::string, std::int64_t, std::less<>>;

struct State {
  std::optional<std::filesystem::path> file;
  std::optional<Values> values;  // unset until the first Get
};

State& state() {
  static State current;
  return current;
}

// The JSON library keeps large positive numbers as unsigned, so the upper bound is tested before
// converting: 9223372036854775807 passes, while 9223372036854775808 is refused instead of wrapping
// to a negative. 5.0 is a floating-point value and is refused too.
Result<std::int64_t> WholeNumber(const FlatEntry& entry) {
  const nlohmann::json& value = entry.value;
  const bool fits = value.is_number_integer() &&
                    (!value.is_number_unsigned() ||
                     value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max());
  if (!fits) return Error{Where(entry.line, entry.key) + ": must be a whole number of 64 bits"};
  return value.get<std::int64_t>();
}

Result<Values> ReadValues(const std::filesystem::path& file) {
  const auto entries = ReadFlatObject(file);
  if (!entries) return Error{entries.error()};
  Values values;
  for (const FlatEntry& entry : *entries) {
    const auto number = WholeNumber(entry);
    if (!number) return Error{"refused " + file.string() + ", " + number.error()};
    values.emplace(entry.key, *number);
  }
  return values;
}

const Values& ValuesOnce() {
  State& s = state();
  if (s.values) return *s.values;
  // Set to an empty map before the file is tried, so a missing or refused file also counts as
  // read: it isn't tried again, and the warning comes once.
  s.values.emplace();
  if (!s.file || !files::Exists(*s.file)) return *s.values;
  auto read = ReadValues(*s.file);
  if (read) *s.values = std::move(*read);
  else engine::log::Warning("remote variables: " + read.error() + "; every value is its default");
  return *s.values;
}

}  // namespace

void UseFile(std::optional<std::filesystem::path> file) {
  state().file = std::move(file);
  // Without this ValuesOnce would keep returning the old file's values.
  state().values.reset();
}

std::int64_t Get(std::string_view key, std::int64_t fallback) {
  const Values& values = ValuesOnce();
  const auto found = values.find(key);
  const bool remote = found != values.end();
  const std::int64_t value = remote ? found->second : fallback;
  engine::log::Debug("remote variable " + std::string(key) + " = " + engine::ShortestText(value) +
                     (remote ? "" : " (default)"));
  return value;
}

void Reset() { UseFile(std::nullopt); }

}  // namespace platform::remote_variables
