// The tutorial's script is written for the first board's lanes: a first
// launch told to play another board starts past it, and the bot plays.
#include <gtest/gtest.h>

#include <fstream>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "support/temp_folder.h"

namespace {

TEST(FirstLaunchOnAnotherBoard, StartsPastTheTutorialAndPlays) {
  testing_support::TempFolder data;
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.dataDir = data.path();
  options.board = 36;
  options.frames = 3000;
  options.report = (data.path() / "report.json").string();
  app::ZoomtownGame game(options.dataDir, app::SetupFrom(options));
  ASSERT_EQ(app::Run(options, game), 0);
  std::ifstream in(options.report);
  const nlohmann::json report = nlohmann::json::parse(in);
  EXPECT_EQ(report.at("board"), 36);
  EXPECT_EQ(report.at("tutorialState"), 4);
  EXPECT_GT(report.at("crossings").get<int>(), 10);
}

}  // namespace
