#pragma once
// An open file descriptor that is closed on every way out.
#include <unistd.h>

#include <utility>

#include "platform/files/file_calls.h"

namespace platform::files {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  // Only ways out that already failed get here with the file open: nothing to report.
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // For callers that must see whether close itself failed (a write may only fail there).
  int Close() { return fd_ < 0 ? 0 : calls::Close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

}  // namespace platform::files
