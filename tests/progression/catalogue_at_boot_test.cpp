// The program with a broken catalogue among its assets stops at boot, before
// any vehicle is sent, and says which file, row and rule.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "engine/resources/resources.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;

struct Exit {
  int status = -1;  // the exit code; -1 when the program did not exit by itself
  std::string output;
};

Exit RunProgram(const std::string& command) {
  Exit exit;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return exit;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    exit.output.append(buffer, got);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) exit.status = WEXITSTATUS(status);
  return exit;
}

TEST(CatalogueAtBoot, ABrokenRowStopsTheProgramWithTheFileTheRowAndTheRule) {
  testing_support::TempFolder assets;
  testing_support::TempFolder data;
  fs::copy(engine::Resources::DefaultRoot(), assets.path(), fs::copy_options::recursive);
  const fs::path catalogue = assets / "catalogue" / "carTypes.json";
  ASSERT_TRUE(fs::exists(catalogue));
  testing_support::WriteText(catalogue, R"({"carTypes": [
    {"id": 0, "price": 0, "value": 1}, {"id": 1, "price": 0, "value": 1}, {"id": 2, "price": 0, "value": 1},
    {"id": 3, "price": 0, "value": 1}, {"id": 4, "price": 0, "value": 1}, {"id": 5, "price": -10, "value": 2}
  ]})");

  const Exit run =
      RunProgram("ZOOMTOWN_ASSETS='" + assets.path().string() +
                 "' '" ZOOMTOWN_BINARY "' --headless --frames 120 --data-dir '" + data.path().string() + "'");

  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("[error] zoomtown stopped: " + catalogue.string() +
                            ", row 5: \"price\" -10 is negative"),
            std::string::npos)
      << run.output;
}

}  // namespace
