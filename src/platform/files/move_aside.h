#pragma once
// Keeping a file out of the way without losing it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/result.h"

namespace platform::files {

// Renames the file to "<file>.<label>-N" with the first N from 1 that is not
// taken, so files set aside earlier are never overwritten. Returns the new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label);

// Keeps the bytes (what the caller read of the file) under the name MoveAside
// would give the file, and leaves the file itself where it is. Returns the new path.
Result<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view label,
                                        std::span<const std::uint8_t> bytes);

}  // namespace platform::files
