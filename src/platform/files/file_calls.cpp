/*
 * Wraps system calls so that a registered CallFaults can make them fail with an errno of its
 * choice. Each wrapper consults Refused before the real call, except Close, which asks afterwards.
 * One pointer holds the registration for the whole process and does not own its target, so that
 * object must stay alive until another, or null, is registered.
 */
#include "platform/files/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace platform::files {
namespace {

CallFaults*& Faults() {
  static CallFaults* faults = nullptr;
  return faults;
}

// True when the call is to fail; errno then holds why.
bool Refused(Call call) {
  if (!Faults()) return false;
  const int error = Faults()->ErrorFor(call);
  if (error == 0) return false;
  errno = error;
  return true;
}

}  // namespace

std::string_view CallName(Call call) {
  switch (call) {
    case Call::Create: return "create";
    case Call::Write: return "write";
    case Call::Flush: return "fsync";
    case Call::Close: return "close";
    case Call::Rename: return "rename";
    case Call::RenameNoReplace: return "rename without replacing";
    case Call::OpenFolder: return "open folder";
    case Call::FlushFolder: return "fsync folder";
  }
  return "?";
}

void InjectFaults(CallFaults* faults) { Faults() = faults; }

namespace calls {

int Create(const std::filesystem::path& path, int flags, mode_t mode) {
  return Refused(Call::Create) ? -1 : ::open(path.c_str(), flags, mode);
}

ssize_t Write(int file, std::span<const std::uint8_t> bytes) {
  if (Refused(Call::Write)) return -1;
  // The cap imitates a short write: with a cap of 4 and 10 bytes given, 4 are written and the
  // caller has to send the other 6.
  const std::size_t most = Faults() ? Faults()->MostBytesPerWrite() : bytes.size();
  return ::write(file, bytes.data(), std::min(bytes.size(), most));
}

int Flush(int file) { return Refused(Call::Flush) ? -1 : ::fsync(file); }

int Close(int file) {
  // Closing for real first means an injected failure still releases the descriptor, and the
  // injected errno is set last.
  const int closed = ::close(file);
  return Refused(Call::Close) ? -1 : closed;
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Refused(Call::Rename) ? -1 : ::rename(from.c_str(), to.c_str());
}

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Refused(Call::RenameNoReplace)) return -1;
#ifdef __EMSCRIPTEN__
  // A page's file system has no renameat2, and nothing but the page itself writes to it.
  if (struct stat taken{}; ::lstat(to.c_str(), &taken) == 0) {
    // The same errno renameat2 gives for a taken name, so callers need one test on either
    // platform.
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
#else
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

int OpenFolder(const std::filesystem::path& folder) {
  return Refused(Call::OpenFolder) ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int FlushFolder(int folder) { return Refused(Call::FlushFolder) ? -1 : ::fsync(folder); }

}  // namespace calls
}  // namespace platform::files
