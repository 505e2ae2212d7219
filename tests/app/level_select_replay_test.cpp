// A replay from the level select, pressed through as a player would: the run
// on the chosen board ends at its crash, its best score is kept and the level
// select is back on top, while the level the player stands on stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ProgramRun;
using app_testing::RunProgram;

// The third level's board, left alone, crashes after a few crossings; its
// collect leads to the game-over screen, whose level-select button opens the
// screen. Left alone, board 2 crashes before any crossing, board 9 and the
// exclusive board 42 after a few.
TEST(LevelSelectReplay, EndsWithTheBoardsBestScoreKeptAndTheScreenBackOnTop) {
  const struct {
    int board;
    const char* entryType;           // the regular or the exclusive tab's entries
    std::vector<const char*> tab;    // the presses that show that tab
    std::vector<const char*> after;  // a replay that earned cash ends at its collect
  } cases[] = {{2, "levelEntry", {}, {}},
               {9, "levelEntry", {}, {"1:x1Collect"}},
               {42, "levelEntryExclusive", {"1:viewExclusive"}, {"1:x1Collect"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    testing_support::TempFolder data;
    const std::string entry = std::string("1:") + c.entryType + ":" + std::to_string(c.board);
    std::vector<std::string> args{"--level", "2", "--frames", "6000"};
    for (const char* press : {"1:x1Collect", "1:enjoyingYes", "1:levelSelectBtn"})
      args.insert(args.end(), {"--press", press});
    for (const char* press : c.tab) args.insert(args.end(), {"--press", press});
    args.insert(args.end(), {"--press", entry});
    for (const char* press : c.after) args.insert(args.end(), {"--press", press});
    const ProgramRun run = RunProgram(data.path(), args);
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json& r = run.report;
    EXPECT_EQ(r.at("pressesMissed"), nlohmann::json::array());
    const nlohmann::json& runs = r.at("runs");
    ASSERT_EQ(runs.size(), 2u) << runs;
    EXPECT_EQ(runs[0].at("levelSelectBoard"), -1);
    EXPECT_EQ(runs[0].at("bestScore"), -1);
    const nlohmann::json& replay = runs[1];
    EXPECT_EQ(replay.at("board"), c.board);
    EXPECT_EQ(replay.at("levelSelectBoard"), c.board);
    EXPECT_EQ(replay.at("outcome"), "crash");
    EXPECT_EQ(replay.at("bestScore"), replay.at("score")) << "a first replay always keeps its score";
    EXPECT_EQ(r.at("activeLevel"), 2) << "a replay leaves the saved level as it was";
    EXPECT_EQ(r.at("topScreen"), "LevelSelect");
  }
}

}  // namespace
