#pragma once
// The system calls through which a file replaces another, in one place, so that
// tests can make each of them fail the way a full disk, a failing drive or a
// file system that refuses a call would.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace platform::files {

enum class Call { Create, Write, Flush, Close, Rename, RenameNoReplace, OpenFolder, FlushFolder };

// "write", "fsync", "rename" ... for log lines and test names.
std::string_view CallName(Call call);

class CallFaults {
 public:
  virtual ~CallFaults() = default;
  // Asked before each call: the errno it fails with instead, 0 to let it run.
  virtual int ErrorFor(Call call) = 0;
  // The system may write less than asked; a fault can make it do so.
  virtual std::size_t MostBytesPerWrite() { return SIZE_MAX; }
};

// For tests; nullptr lets every call run.
void InjectFaults(CallFaults* faults);

namespace calls {

// Each returns what its system call does, -1 with errno set on failure.
int Create(const std::filesystem::path& path, int flags, mode_t mode);
ssize_t Write(int file, std::span<const std::uint8_t> bytes);
int Flush(int file);
// A failed close still frees the descriptor, as close(2) does.
int Close(int file);
int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Fails with EEXIST when `to` is taken.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
int OpenFolder(const std::filesystem::path& folder);
int FlushFolder(int folder);

}  // namespace calls
}  // namespace platform::files
