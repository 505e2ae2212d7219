// Headless runs of the program: the same seed and taps give the same run, and
// a tap on the demo's "TAP ME" button is counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"

namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public ::testing::Test {
 protected:
  ~HeadlessRunTest() override { fs::remove_all(root); }

  struct Result {
    int status;
    nlohmann::json report;
  };
  // Runs the program's command line in a data folder of its own.
  Result Run(std::vector<std::string> args) { return RunIn(root / std::to_string(runs++), std::move(args)); }
  Result RunIn(const fs::path& dir, std::vector<std::string> args) {
    fs::create_directories(dir);
    const fs::path report = dir / "report.json";
    args.insert(args.end(), {"--headless", "--data-dir", dir.string(), "--report", report.string()});
    const auto parsed = app::ParseCommandLine(args);
    const auto* options = std::get_if<app::Options>(&parsed);
    if (!options) {
      ADD_FAILURE() << "command line refused";
      return {-1, {}};
    }
    app::ZoomtownGame game(options->dataDir, app::SetupFrom(*options));
    const int status = app::Run(*options, game);
    std::ifstream in(report);
    return {status, in ? nlohmann::json::parse(in) : nlohmann::json()};
  }
  // Everything but the wall-clock costs and the data folder's path.
  static nlohmann::json Deterministic(nlohmann::json report) {
    report.erase("updateMicros");
    report.erase("renderMicros");
    report.erase("savePath");
    return report;
  }

  const fs::path root = fs::temp_directory_path() / ("zt_headless_" + std::to_string(::getpid()));
  int runs = 0;
};

// "TAP ME" sits at (0, 2.75) units on the 5.4 × 9.6 canvas: 270, 205 pixels
// from the top-left corner of the 540 × 960 frame.
const char* kTapMe = "60:270,205";

TEST_F(HeadlessRunTest, SameSeedAndTapsGiveTheSameRun) {
  const Result first = Run({"--demo", "--frames", "90", "--seed", "7", "--tap", kTapMe});
  const Result second = Run({"--demo", "--frames", "90", "--seed", "7", "--tap", kTapMe});
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(first.report.at("frames"), 90);
  EXPECT_NEAR(first.report.at("gameSeconds").get<double>(), 1.5, 1e-9);
  EXPECT_EQ(first.report.at("seed"), 7);
  EXPECT_EQ(first.report.at("demoClicks"), 1);
  EXPECT_EQ(first.report.at("updateMicros").size(), 4u);
  EXPECT_EQ(Deterministic(first.report), Deterministic(second.report));
}

TEST_F(HeadlessRunTest, OnlyATapOnTheButtonCounts) {
  struct Case {
    std::vector<std::string> taps;
    int clicks;
  };
  const Case cases[] = {
      {{}, 0},
      {{"--tap", kTapMe}, 1},
      {{"--tap", kTapMe, "--tap", "70:270,205", "--tap", "80:200,190"}, 3},
      {{"--tap", "60:270,420"}, 0},  // below the button
      {{"--tap", "60:270,205", "--frames", "59"}, 0},  // the run ends first
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--demo", "--frames", "90", "--seed", "3"};
    args.insert(args.end(), c.taps.begin(), c.taps.end());
    const Result result = Run(args);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.report.at("demoClicks"), c.clicks) << ::testing::PrintToString(c.taps);
  }
}

TEST_F(HeadlessRunTest, ReportSaysHowTheSaveRecordWasObtained) {
  const fs::path dir = root / "launches";
  const Result first = RunIn(dir, {"--frames", "30"});
  const Result second = RunIn(dir, {"--frames", "30"});
  { std::ofstream(dir / "coresavernew3.gd", std::ios::trunc) << "damaged"; }
  const Result third = RunIn(dir, {"--frames", "30"});
  EXPECT_EQ(first.report.at("saveRecord"), "fresh");
  EXPECT_EQ(second.report.at("saveRecord"), "read");
  EXPECT_EQ(third.report.at("saveRecord"), "set-aside");
  EXPECT_EQ(first.report.at("savePath"), (dir / "coresavernew3.gd").string());
  // None got past the tutorial's start, so each is a first play again.
  for (const Result* run : {&first, &second, &third}) EXPECT_EQ(run->report.at("tutorialState"), 0);
}

TEST_F(HeadlessRunTest, UnwritableReportFailsTheRun) {
  const auto parsed = app::ParseCommandLine({"--headless", "--frames", "2", "--data-dir", root.string(), "--report",
                                             (root / "no-such-dir" / "report.json").string()});
  ASSERT_TRUE(std::holds_alternative<app::Options>(parsed));
  fs::create_directories(root);
  app::ZoomtownGame game(root);
  EXPECT_EQ(app::Run(std::get<app::Options>(parsed), game), 1);
}

}  // namespace
