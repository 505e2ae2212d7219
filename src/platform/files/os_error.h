#pragma once
// The failed call and the OS's reason, as one line for a log.
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/result.h"

namespace platform::files {

inline Error OsError(std::string_view what, const std::filesystem::path& path, int error = errno) {
  return Error{std::string(what) + " " + path.string() + ": " + std::generic_category().message(error)};
}

}  // namespace platform::files
