#pragma once
// The program itself, run headless on a data folder of the test's as a shell
// would start it: its exit status, what it said on standard error and the
// report it wrote.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_testing {

struct ProgramRun {
  int status = -1;  // -1 when the program did not exit by itself
  std::string errors;
  nlohmann::json report;  // null when it wrote none
};

inline ProgramRun RunProgram(const std::filesystem::path& data, std::vector<std::string> args) {
  const std::filesystem::path report = data / "report.json", errors = data / "errors.txt";
  std::filesystem::remove(report);
  args.insert(args.end(), {"--headless", "--data-dir", data.string(), "--report", report.string()});
  std::string command = "'" ZOOMTOWN_BINARY "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " 2>'" + errors.string() + "'";
  ProgramRun run;
  const int status = std::system(command.c_str());
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  std::ifstream said(errors);
  run.errors.assign(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>());
  if (std::ifstream in(report); in) run.report = nlohmann::json::parse(in);
  return run;
}

}  // namespace app_testing
