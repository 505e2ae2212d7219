/*
 * Reads a regular file whole under a size limit, and tells whether a name is taken. ReadAll opens
 * first and then examines the descriptor, so its checks and its reads concern the same file even
 * if the path is replaced meanwhile.
 */
#include "platform/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/descriptor.h"
#include "platform/files/os_error.h"

namespace platform::files {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The status is that of a link itself, so a dangling link still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

Result<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return OsError("cannot open", path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return OsError("cannot stat", path);
  if (!S_ISREG(info.st_mode)) return Error{path.string() + " is not a regular file"};

  const auto tooLarge = [&] {
    return Error{path.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

  // The size may change under us: read to the end, but never past the limit.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return OsError("cannot read", path);
    if (got == 0) break;
    // Subtracting cannot wrap, since bytes never outgrows maxBytes: with a limit of 10 and 8 held,
    // 2 more fit and 3 are refused.
    if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) return tooLarge();
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

}  // namespace platform::files
