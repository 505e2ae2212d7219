#include "platform/services/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace platform {
namespace {

bool IsWebAddress(const std::string& address) {
  const bool scheme = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  return scheme;
}

}  // namespace

bool OpenAddress(const std::string& address) {
  if (!IsWebAddress(address)) {
    engine::log::Warning("refused to open a page that is not a web address");
    return false;
  }
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t child;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine::log::Warning("cannot start xdg-open to open " + address);
    return false;
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
