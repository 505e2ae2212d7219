// Whole headless runs of a returning player on committed boards: left alone
// the traffic crashes, the bot keeps it apart, and the report tells the runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "engine/resources/resources.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

constexpr std::uint64_t kOneMinute = 3600;  // frames
constexpr std::uint64_t kTwoMinutes = 7200;

struct Played {
  int status;
  nlohmann::json report;
};

app::PlaySetup OnBoard(int board) {
  app::PlaySetup setup;
  setup.board = board;
  return setup;
}

app::PlaySetup OnLevel(int level) {
  app::PlaySetup setup;
  setup.level = level;
  return setup;
}

Played Play(const app::PlaySetup& setup, bool autoplay, std::uint64_t frames, std::uint64_t seed = 1) {
  testing_support::TempFolder folder;
  SaveData returning;
  returning.firstOpen = false;
  EXPECT_TRUE(testing_support::SaveEarlierRecord(folder.path(), returning));
  app::Options options;
  options.headless = true;
  options.dataDir = folder.path();
  options.frames = frames;
  options.seed = seed;
  options.autoplay = autoplay;
  options.report = (folder.path() / "report.json").string();
  app::ZoomtownGame game(options.dataDir, setup);
  const int status = app::Run(options, game);
  std::ifstream in(options.report);
  return {status, in ? nlohmann::json::parse(in) : nlohmann::json()};
}

// The boards of the committed set, in play order.
std::vector<int> CommittedBoards() {
  std::ifstream in(engine::Resources::DefaultRoot() / "boards" / "play_order.json");
  return nlohmann::json::parse(in).at("boards").get<std::vector<int>>();
}

TEST(TrafficRun, LeftAloneTheTrafficOfABoardWithForcedPairsCrashesWithinAMinute) {
  const Played run = Play(OnBoard(10), false, kOneMinute);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.report.at("board"), 10);
  EXPECT_EQ(run.report.at("taps"), 0);
  ASSERT_GE(run.report.at("crashes").get<int>(), 2) << "a crash takes two vehicles";
  EXPECT_GT(run.report.at("firstCrashTime").get<double>(), 0);
  EXPECT_LE(run.report.at("firstCrashTime").get<double>(), 60);
}

// Within a minute of the first level, or until its run ends when that comes
// first: the first level offers no continue, so a first run that completes
// had no crash.
TEST(TrafficRun, TheBotKeepsEveryCommittedBoardFreeOfCrashesForItsFirstRunOrAMinute) {
  for (int board : CommittedBoards()) {
    const Played run = Play(OnBoard(board), true, kOneMinute);
    ASSERT_EQ(run.status, 0) << "board " << board;
    const nlohmann::json& r = run.report;
    const nlohmann::json& runs = r.at("runs");
    if (runs.empty()) {
      EXPECT_EQ(r.at("board"), board);
      EXPECT_EQ(r.at("crashes"), 0) << "board " << board << " first crash at " << r.at("firstCrashTime");
    } else {
      EXPECT_EQ(runs[0].at("board"), board);
      EXPECT_EQ(runs[0].at("outcome"), "complete")
          << "board " << board << " first crash at " << r.at("firstCrashTime");
    }
    EXPECT_GT(r.at("vehiclesSent").get<int>(), 10) << "board " << board;
    EXPECT_LE(r.at("crossings").get<int>(), r.at("vehiclesSent").get<int>()) << "board " << board;
  }
}

TEST(TrafficRun, TheBotReachesTheGoalOfTheFirstLevelAndCompletesIt) {
  const Played run = Play({}, true, kTwoMinutes);
  ASSERT_EQ(run.status, 0);
  const nlohmann::json& runs = run.report.at("runs");
  ASSERT_GE(runs.size(), 2u) << runs;
  EXPECT_EQ(runs[0].at("board"), CommittedBoards().at(0));
  EXPECT_EQ(runs[0].at("outcome"), "complete");
  EXPECT_EQ(runs[0].at("cash"), 0) << "the first level pays no cash";
  // The game-over screen after the completed level set up the second level's board.
  EXPECT_EQ(runs[1].at("board"), CommittedBoards().at(1));
  EXPECT_EQ(runs[1].at("level"), 1);
}

TEST(TrafficRun, FromTheSecondLevelOnCrossingsCollectCash) {
  const Played run = Play(OnLevel(1), true, kOneMinute);
  ASSERT_EQ(run.status, 0);
  const nlohmann::json& r = run.report;
  EXPECT_GT(r.at("crossings").get<int>(), 0);
  ASSERT_FALSE(r.at("runs").empty());
  const nlohmann::json& first = r.at("runs")[0];
  EXPECT_EQ(first.at("board"), CommittedBoards().at(1));
  EXPECT_GT(first.at("cash").get<int>(), 0);
}

}  // namespace
