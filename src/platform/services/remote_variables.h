#pragma once
// Remotely tuned whole numbers by name. The desktop's back end is a JSON file
// of key -> 64-bit integer, read once, at the first Get. Without a file, or
// with a key the file lacks, Get returns the caller's default; a broken file
// is reported in one log line and gives every caller its default.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::remote_variables {

// The file read at the next first Get (none: every Get gives its default).
// Forgets what was read before, so a new boot of the game reads afresh.
void UseFile(std::optional<std::filesystem::path> file);

// The value the back end holds for the key, else fallback. Each request is a
// debug log line with the value and where it came from.
std::int64_t Get(std::string_view key, std::int64_t fallback);

// Back to no file and nothing read. For tests.
void Reset();

}  // namespace platform::remote_variables
