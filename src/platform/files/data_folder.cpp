/*
 * Picks a per-user data folder from the environment or, failing that, the password database, and
 * creates folders with file system errors returned as a Status.
 */
#include "platform/files/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::files {
namespace {

constexpr const char* kApplication = "zoomtown";

// XDG has relative values ignored.
const char* AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

Result<std::filesystem::path> DefaultDataFolder() {
  if (const char* data = AbsoluteVariable("XDG_DATA_HOME")) return std::filesystem::path(data) / kApplication;
  const char* home = AbsoluteVariable("HOME");
  if (!home) {
    // A user without an entry, or with a relative home, counts as having none. The entry belongs
    // to the C library, so its string is copied into a path before returning.
    const passwd* user = ::getpwuid(::getuid());
    home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : nullptr;
  }
  if (!home) return Error{"no home folder: set HOME or XDG_DATA_HOME"};
  return std::filesystem::path(home) / ".local" / "share" / kApplication;
}

Status CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Error{"cannot create folder " + folder.string() + ": " + error.message()};
  return Ok();
}

}  // namespace platform::files
