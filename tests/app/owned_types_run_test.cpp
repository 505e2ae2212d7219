// --owned-types gives the saved garage the first N vehicle types, so the bot
// can play a late level with what a returning player would own; without it
// the garage is the player's own.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "persistence/save_data.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ProgramRun;
using app_testing::RunProgram;

std::vector<int> FirstTypes(int count) {
  std::vector<int> ids(static_cast<std::size_t>(count));
  std::iota(ids.begin(), ids.end(), 0);
  return ids;
}

TEST(OwnedTypesRun, TheSavedGarageOwnsTheFirstTypesOrKeepsItsOwn) {
  struct Case {
    std::vector<std::string> args;
    std::vector<int> owned;
  };
  const Case cases[] = {{{"--owned-types", "9", "--level", "12"}, FirstTypes(9)},
                        {{"--owned-types", "7"}, FirstTypes(7)},
                        {{"--level", "12"}, {0, 1, 2, 3, 6}}};
  for (const Case& c : cases) {
    testing_support::TempFolder data;
    SaveData returning;
    returning.firstOpen = false;
    returning.hasAcceptedGDPR = 1;
    returning.carsOwned = {0, 1, 2, 3, 6};
    ASSERT_TRUE(testing_support::SaveEarlierRecord(data.path(), returning));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--frames", "60"});
    const ProgramRun run = RunProgram(data.path(), args);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.report.at("ownedTypes").get<std::vector<int>>(), c.owned) << c.args.front();
  }
}

}  // namespace
