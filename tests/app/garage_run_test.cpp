// A run of the program that plays, collects its cash, opens the garage,
// buys the cheapest type not owned with --press and plays on: the report ends
// with that type owned and sent by the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "game/garage/garage.h"
#include "persistence/save_data.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ProgramRun;
using app_testing::RunProgram;

struct Purchase {
  const char* name;
  std::int64_t gold;
  int onboarding;
  std::vector<std::int32_t> owned;
  friend void PrintTo(const Purchase& p, std::ostream* out) { *out << p.name; }
};

// Types cost more the higher their id: the cheapest one not owned has the lowest id.
int CheapestLocked(const std::vector<std::int32_t>& owned) {
  int id = 0;
  while (std::find(owned.begin(), owned.end(), id) != owned.end()) ++id;
  return id;
}

class GarageRun : public ::testing::TestWithParam<Purchase> {};

TEST_P(GarageRun, TheTypeBoughtBetweenRunsIsOwnedAndSent) {
  const Purchase& p = GetParam();
  testing_support::TempFolder data;
  SaveData record;
  record.firstOpen = false;
  record.activeLevel = 2;
  record.hasShownTolls = true;
  record.hasAcceptedGDPR = 1;
  record.gold = p.gold;
  record.tollsOnboarding = p.onboarding;
  record.carsOwned = p.owned;
  ASSERT_TRUE(testing_support::SaveEarlierRecord(data.path(), record));
  const int type = CheapestLocked(p.owned);
  const std::string entry = "1:garageEntry:" + std::to_string(type);
  const ProgramRun run = RunProgram(data.path(), {"--autoplay", "--video", "none", "--frames", "9000", "--press",
                                                  "1:garageBtn", "--press", entry, "--press", "1:garageBack"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json& r = run.report;
  EXPECT_EQ(r.at("pressesMissed"), nlohmann::json::array());
  const nlohmann::json& owned = r.at("ownedTypes");
  EXPECT_NE(std::find(owned.begin(), owned.end(), type), owned.end()) << owned;
  // The run that ended on the game-over screen, and at least the one played after the purchase.
  EXPECT_GE(r.at("runs").size(), 2u) << r.dump();
  EXPECT_GE(r.at("typesSent").value(std::to_string(type), 0), 1) << r.at("typesSent");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GarageRun,
    ::testing::Values(Purchase{"TheGuidedFirstPurchase", 0, Garage::kNeverOpened, {0, 1, 2, 3, 4}},
                      Purchase{"ALaterPurchase", 500, Garage::kGuideDone, {0, 1, 2, 3, 4, 5}}),
    [](const ::testing::TestParamInfo<Purchase>& test) { return std::string(test.param.name); });

}  // namespace
