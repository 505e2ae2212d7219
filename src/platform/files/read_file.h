#pragma once
// Reading a whole file that may come from anywhere: never more than the caller allows.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/result.h"

namespace platform::files {

// True when something (a file, a folder, ...) is at the path.
bool Exists(const std::filesystem::path& path);

// The bytes of a regular file; an error for anything else or for more than maxBytes.
Result<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform::files
