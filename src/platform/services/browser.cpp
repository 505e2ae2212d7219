/*
 * OpenAddress starts one xdg-open child for an accepted address and records it in Running(), where
 * it stays until Reap collects its exit status. A true result means only that the child was
 * started; a page that could not be opened is logged at a later reaping.
 */
#include "platform/services/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace platform {
namespace {

struct Opener {
  pid_t child;
  std::string address;
};

// The xdg-open processes started and not yet reaped.
std::vector<Opener>& Running() {
  static std::vector<Opener> running;
  return running;
}

void Reap(bool wait) {
  std::erase_if(Running(), [wait](const Opener& opener) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 for a child still running, and its entry is kept. With no
    // flags it blocks until the child ends. An error from waitpid is logged as a failed open and
    // the entry is removed.
    const pid_t done = waitpid(opener.child, &status, wait ? 0 : WNOHANG);
    if (done == 0) return false;
    // How xdg-open says it found no browser to hand the page to.
    if (done != opener.child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      engine::log::Warning("xdg-open could not open " + opener.address);
    return true;
  });
}

}  // namespace

bool OpenAddress(const std::string& address) {
  if (!IsWebAddress(address)) {
    engine::log::Warning("refused to open a page that is not a web address");
    return false;
  }
  ReportPageOpeners();
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t child;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine::log::Warning("cannot start xdg-open to open " + address);
    return false;
  }
  Running().push_back({child, address});
  return true;
}

void ReportPageOpeners() { Reap(false); }

void FinishPageOpeners() { Reap(true); }

}  // namespace platform
