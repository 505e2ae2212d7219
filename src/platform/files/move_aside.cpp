#include "platform/files/move_aside.h"

#include <string>

#include "platform/files/atomic_write.h"
#include "platform/files/file_calls.h"
#include "platform/files/os_error.h"
#include "platform/files/read_file.h"

namespace platform::files {
namespace {

// A folder full of set-aside files means something else is wrong; stop looking.
constexpr int kMaxNumber = 10000;

// Offers claim "<file>.<label>-N" for N from 1 until it takes one; claim
// answers false for a name that is already taken.
template <class Claim>
Result<std::filesystem::path> FirstFreeName(const std::filesystem::path& file, std::string_view label,
                                            std::string_view failure, Claim claim) {
  for (int number = 1; number <= kMaxNumber; ++number) {
    std::filesystem::path aside = file;
    aside += ".";
    aside += label;
    aside += "-";
    aside += std::to_string(number);
    const Result<bool> claimed = claim(aside);
    if (!claimed) return Error{claimed.error()};
    if (*claimed) return aside;
  }
  return Error{std::string(failure) + " " + file.string() + ": no free name up to " +
               std::to_string(kMaxNumber)};
}

}  // namespace

Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label) {
  const auto rename = [&](const std::filesystem::path& aside) -> Result<bool> {
    // No-replace makes "is the name free?" and the rename one step.
    if (calls::RenameNoReplace(file, aside) == 0) return true;
    if (errno != EEXIST) return OsError("cannot move aside", file);
    return false;
  };
  return FirstFreeName(file, label, "cannot move aside", rename);
}

Result<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view label,
                                        std::span<const std::uint8_t> bytes) {
  const auto write = [&](const std::filesystem::path& aside) -> Result<bool> {
    if (Exists(aside)) return false;
    // Created exclusively: a name taken since the look fails the copy, never loses that file.
    const Status written = WriteNewFile(aside, bytes);
    if (!written) return Error{written.error()};
    return true;
  };
  return FirstFreeName(file, label, "cannot copy aside", write);
}

}  // namespace platform::files
