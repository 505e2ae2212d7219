#pragma once
// Keeping a file out of the way without losing it.
#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace platform::files {

// Renames the file to "<file>.<label>-N" with the first N from 1 that is not
// taken, so files set aside earlier are never overwritten. Returns the new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label);

}  // namespace platform::files
