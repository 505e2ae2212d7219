#include "platform/files/move_aside.h"

#include <fcntl.h>

#include <cstdio>
#include <string>

#include "platform/files/os_error.h"

namespace platform::files {
namespace {

// A folder full of set-aside files means something else is wrong; stop looking.
constexpr int kMaxNumber = 10000;

}  // namespace

Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label) {
  for (int number = 1; number <= kMaxNumber; ++number) {
    std::filesystem::path aside = file;
    aside += ".";
    aside += label;
    aside += "-";
    aside += std::to_string(number);
    // No-replace makes "is the name free?" and the rename one step.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) return OsError("cannot move aside", file);
  }
  return Error{"cannot move aside " + file.string() + ": no free name up to " + std::to_string(kMaxNumber)};
}

}  // namespace platform::files
