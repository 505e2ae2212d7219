#pragma once
// Replacing a file so that a crash or power loss at any moment leaves either the
// old content or the new, never a mix.
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/result.h"

namespace platform::files {

// Where the new content is written before it takes the target's place: the same
// folder, so the final rename cannot cross file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Writes the temporary file, flushes it to disk, renames it over the target and
// flushes the folder. On failure the target is untouched and the temporary gone.
Status WriteAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Creates the file, which must not exist yet, and flushes the bytes to disk.
// On failure nothing is left at the name but what was there before.
Status WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace platform::files
