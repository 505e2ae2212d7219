#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/descriptor.h"
#include "platform/files/file_calls.h"
#include "platform/files/os_error.h"

namespace platform::files {
namespace {

Status WriteAndFlush(Descriptor& file, const std::filesystem::path& path,
                     std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t done = calls::Write(file.get(), bytes);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return OsError("cannot write", path);
    bytes = bytes.subspan(static_cast<std::size_t>(done));
  }
  if (calls::Flush(file.get()) != 0) return OsError("cannot flush", path);
  if (file.Close() != 0) return OsError("cannot close", path);
  return Ok();
}

// O_TRUNC takes over what an interrupted save left at a temporary name; O_EXCL
// refuses any file at the name. A file this call created is not left half written.
Status CreateAndWrite(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      int createFlag) {
  Descriptor file(calls::Create(path, O_WRONLY | O_CREAT | createFlag | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (!file.valid()) return OsError("cannot create", path);
  Status written = WriteAndFlush(file, path, bytes);
  if (!written) ::unlink(path.c_str());
  return written;
}

// Makes the rename itself durable.
Status FlushFolder(const std::filesystem::path& folder) {
  Descriptor handle(calls::OpenFolder(folder));
  if (!handle.valid()) return OsError("cannot open folder", folder);
  // Some file systems cannot flush a folder; the rename is as safe as they allow.
  if (calls::FlushFolder(handle.get()) != 0 && errno != EINVAL) return OsError("cannot flush folder", folder);
  return Ok();
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

Status WriteAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = TemporaryPathFor(target);
  Status written = CreateAndWrite(temporary, bytes, O_TRUNC);
  if (written && calls::Rename(temporary, target) != 0) written = OsError("cannot rename over", target);
  if (!written) {
    ::unlink(temporary.c_str());
    return written;
  }
  const std::filesystem::path folder = target.parent_path();
  return FlushFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

Status WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return CreateAndWrite(path, bytes, O_EXCL);
}

}  // namespace platform::files
