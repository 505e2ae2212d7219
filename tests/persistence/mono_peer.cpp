/*
 * Looks for mono and mcs on PATH, compiles the C# peer into a temporary folder and runs it,
 * passing back what it prints. The first call of Get does the search and the compile and keeps the
 * outcome, good or bad, for later calls; Run then starts mono with the compiled program. Both
 * start their programs through one fork-and-exec helper, which counts nothing but exit status 0 as
 * success.
 */
#include "persistence/mono_peer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "support/bytes.h"

namespace {

std::optional<std::filesystem::path> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    // Empty PATH entries are skipped, so the current folder is not searched through them.
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Runs a program with its output in a file; true when it exits with 0.
bool RunProgram(const std::vector<std::string>& command, const std::filesystem::path& log, std::string& output) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  // Waiting comes before reading the log, so the output is complete. A failed execv shows up here
  // as exit status 127, hence false.
  const bool ran = child > 0 && ::waitpid(child, &status, 0) == child;
  const auto printed = testing_support::ReadBytes(log);
  output.assign(printed.begin(), printed.end());
  return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

const MonoPeer* MonoPeer::Get(std::string& reason) {
  struct Built {
    std::unique_ptr<MonoPeer> peer;
    std::string reason;
  };
  // A static local is initialised once, so a failed compile is not tried again and its reason is
  // given to each caller.
  static const Built built = []() -> Built {
    const auto mono = FindProgram("mono");
    const auto mcs = FindProgram("mcs");
    if (!mono || !mcs) return {nullptr, "mono and mcs are needed (packages mono-runtime, mono-mcs)"};
    auto peer = std::unique_ptr<MonoPeer>(new MonoPeer);
    peer->mono_ = *mono;
    // The assembly's name is the library our files name.
    peer->program_ = peer->folder() / "Zoomtown.exe";
    std::string output;
    if (!RunProgram({mcs->string(), "-out:" + peer->program_.string(),
                     std::string(ZOOMTOWN_TEST_DATA) + "/nrbf/SavePeer.cs"},
                    peer->folder() / "mcs.log", output))
      return {nullptr, "the peer does not compile: " + output};
    return {std::move(peer), {}};
  }();
  reason = built.reason;
  return built.peer.get();
}

bool MonoPeer::Run(const std::vector<std::string>& arguments, std::string& output) const {
  std::vector<std::string> command{mono_.string(), program_.string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(command, folder() / "peer.log", output);
}
