// A remote tuning file from anywhere, as the game asks it for its values: a
// file that is not one flat JSON object gives every caller its default.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "platform/services/flat_json.h"
#include "platform/services/remote_variables.h"

namespace {

// The game's keys, and one no file of the game names.
constexpr std::string_view kKeys[] = {"I_CRASH_LESS_ON_LOSS", "I_LEVEL_ONE_CLOSE", "I_GAME_EASIER_ON_LOSS",
                                      "I_NOT_TUNED"};
constexpr std::int64_t kFallback = -7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::remote_variables::UseFile(fuzz::WriteScratch("tuning.json", data, size));
  const bool flat = platform::ParseFlatObject(fuzz::AsText(data, size)).ok();
  for (const std::string_view key : kKeys) {
    const std::int64_t value = platform::remote_variables::Get(key, kFallback);
    if (!flat) fuzz::Require(value == kFallback, "a broken tuning file gives the default");
  }
  platform::remote_variables::Reset();
  return 0;
}
