// The bot plays level after level from a new player's folder: it answers the
// screens between runs, so the purse and the saved level grow; the next
// launch goes on from the saved level, and the analytics file's level starts
// tell the same runs as the reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "persistence/save_data.h"
#include "game/garage/garage.h"
#include "platform/services/analytics.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ProgramRun;
using app_testing::RunProgram;

// The levels of the events file's level starts, from its `from`th event on.
std::vector<int> LevelStarts(const std::filesystem::path& folder, std::size_t from) {
  std::ifstream in(folder / std::string(platform::Analytics::kFileName));
  std::vector<int> levels;
  std::size_t at = 0;
  for (std::string line; std::getline(in, line); ++at) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (at < from || event.at("kind") != "progression" || event.at("status") != "start") continue;
    levels.push_back(std::stoi(event.at("name").get<std::string>().substr(std::string("Level ").size())));
  }
  return levels;
}

std::vector<int> LevelsOf(const nlohmann::json& runs) {
  std::vector<int> levels;
  for (const nlohmann::json& run : runs) levels.push_back(run.at("level").get<int>());
  return levels;
}

// A launch's level starts: its board's when the first vehicle goes, then the
// saved level's at start-up and at every retry; the runs that ended are the
// first of those levels, and the one on the way at exit may follow.
void ExpectStartsTellTheRuns(const std::vector<int>& starts, const nlohmann::json& report) {
  const nlohmann::json& runs = report.at("runs");
  ASSERT_FALSE(runs.empty());
  ASSERT_GE(starts.size(), runs.size() + 1);
  EXPECT_EQ(starts[0], runs[0].at("board"));
  const std::vector<int> levels(starts.begin() + 1, starts.end());
  EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + static_cast<long>(runs.size())),
            LevelsOf(runs));
  EXPECT_LE(levels.size(), runs.size() + 1);
}

struct Videos {
  const char* name;
  std::vector<std::string> args;
  friend void PrintTo(const Videos& videos, std::ostream* out) { *out << videos.name; }
};

class AutoplayLevels : public ::testing::TestWithParam<Videos> {
 protected:
  ProgramRun Launch(const std::filesystem::path& data, const char* frames) {
    std::vector<std::string> args = {"--autoplay", "--frames", frames};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    return RunProgram(data, args);
  }
};

// With a video ready the bot takes the doubled collects; without, the single
// ones and the rate prompt that a game-over screen without a video may bring.
TEST_P(AutoplayLevels, TheBotPlaysLevelAfterLevelAndTheNextLaunchGoesOnFromTheSavedOne) {
  testing_support::TempFolder data;
  SaveData consented;  // a new player who agreed to analytics
  consented.analyticsOn = 1;
  ASSERT_TRUE(testing_support::SaveEarlierRecord(data.path(), consented));

  const ProgramRun first = Launch(data.path(), "40000");
  ASSERT_EQ(first.status, 0) << first.errors;
  const nlohmann::json& r = first.report;
  EXPECT_EQ(r.at("pressesMissed"), nlohmann::json::array());
  const nlohmann::json& runs = r.at("runs");
  // Eleven minutes of play: a level takes a run of a minute or so and a few seconds between runs.
  constexpr int kLevelsAtLeast = 5;
  ASSERT_GE(runs.size(), static_cast<std::size_t>(kLevelsAtLeast)) << runs;
  // Each run is on the level the one before left: one on after a completed level.
  int level = 0, completed = 0, cash = 0;
  for (const nlohmann::json& run : runs) {
    EXPECT_EQ(run.at("level"), level) << runs;
    const bool complete = run.at("outcome") == "complete";
    level += complete ? 1 : 0;
    completed += complete ? 1 : 0;
    cash += run.at("cash").get<int>();
  }
  EXPECT_GE(completed, kLevelsAtLeast) << runs;
  EXPECT_EQ(r.at("activeLevel"), level);
  // The purse was empty; every collect paid at least the run's cash. The bot
  // bought the guided type alone, whose price is the first visit's cash.
  EXPECT_GT(r.at("gold").get<long long>(), 0);
  EXPECT_EQ(r.at("ownedTypes"), (nlohmann::json{0, 1, 2, 3, 4, Garage::kGuidedType}));
  EXPECT_EQ(r.at("gold").get<long long>() + Garage::kFirstVisitCash, r.at("cashPaidOut").get<long long>());
  EXPECT_GE(r.at("cashPaidOut").get<long long>(), cash);
  ExpectStartsTellTheRuns(LevelStarts(data.path(), 0), r);

  const ProgramRun second = Launch(data.path(), "8000");
  ASSERT_EQ(second.status, 0) << second.errors;
  const nlohmann::json& again = second.report;
  // Whether a run of the next launch ends in time depends on the saved level's
  // board (the bot cannot score on every board), so the start tells it.
  const std::vector<int> starts = LevelStarts(data.path(), r.at("analyticsEvents").get<std::size_t>());
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(starts[1], r.at("activeLevel")) << "the next launch starts on the saved level";
  EXPECT_GE(again.at("gold").get<long long>(), r.at("gold").get<long long>());
}

INSTANTIATE_TEST_SUITE_P(Table, AutoplayLevels,
                         ::testing::Values(Videos{"VideoReady", {"--video", "available"}},
                                           Videos{"NoVideo", {"--video", "none"}}),
                         [](const ::testing::TestParamInfo<Videos>& test) { return test.param.name; });

}  // namespace
