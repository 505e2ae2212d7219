// A headless run's analytics: the events file in the data folder and the
// report's count of the events written there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "platform/services/analytics.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

std::vector<nlohmann::json> EventsIn(const std::filesystem::path& folder) {
  std::vector<nlohmann::json> events;
  std::ifstream in(folder / std::string(platform::Analytics::kFileName));
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

nlohmann::json LevelStart(const nlohmann::json& board) {
  return {
      {"kind", "progression"}, {"status", "start"}, {"name", "Level " + board.dump()}, {"value", nullptr}};
}

nlohmann::json QuitBeforeConsent() {
  return {{"kind", "design"}, {"name", "TestGA:QuitNoGDPR"}, {"value", nullptr}};
}

// A returning player with consent: the board's and the saved level's starts
// at load, and the quit before the consent screens were answered, sent as the
// run ends.
TEST(AnalyticsReportTest, EveryEventOfTheRunIsInTheFileAndCounted) {
  const struct {
    int analyticsOn;
    bool sends;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.analyticsOn);
    testing_support::TempFolder data;
    SaveData earlier;
    earlier.analyticsOn = c.analyticsOn;
    earlier.firstOpen = false;
    ASSERT_TRUE(testing_support::SaveEarlierRecord(data.path(), earlier));
    const auto parsed =
        app::ParseCommandLine({"--headless", "--frames", "30", "--data-dir", data.path().string(), "--report",
                               (data / "report.json").string()});
    ASSERT_TRUE(std::holds_alternative<app::Options>(parsed));
    const auto& options = std::get<app::Options>(parsed);
    app::ZoomtownGame game(options.dataDir, app::SetupFrom(options));
    ASSERT_EQ(app::Run(options, game), 0);
    std::ifstream in(data / "report.json");
    const nlohmann::json report = nlohmann::json::parse(in);

    std::vector<nlohmann::json> events = EventsIn(data.path());
    for (nlohmann::json& event : events) event.erase("time");
    const std::vector<nlohmann::json> expected =
        c.sends ? std::vector{LevelStart(report.at("board")), LevelStart(0), QuitBeforeConsent()}
                : std::vector<nlohmann::json>{};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(report.at("analyticsEvents"), events.size());
  }
}

}  // namespace
