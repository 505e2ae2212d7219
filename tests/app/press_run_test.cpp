// --press runs of the program: presses of the screens' buttons play a run's
// end through to the next run, a press waits until a player could reach its
// button, one that never could fails the run with its name in the report, and
// a type nothing has stops the run at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "game/garage/garage.h"
#include "game/results/game_over.h"
#include "persistence/save_data.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ProgramRun;
using app_testing::RunProgram;
using Strings = std::vector<std::string>;

Strings WithPresses(Strings args, const Strings& presses) {
  for (const std::string& press : presses) args.insert(args.end(), {"--press", press});
  return args;
}

// On board 12 the traffic left alone crashes with a score that earns a
// continue offer; with no video, the one heart pays for it.
TEST(PressRun, PressesTakeAHeartContinueCollectAndRetryIntoTheNextRunsGameOver) {
  testing_support::TempFolder data;
  const int level = 2;
  const ProgramRun run = RunProgram(
      data.path(),
      WithPresses({"--level", std::to_string(level), "--board", "12", "--video", "none", "--frames", "9000"},
                  {"1:heartContinue", "1:x1Collect", "1:enjoyingYes", "1:garageBtn", "1:garageEntry:5",
                   "1:garageBack", "1:retry", "1:x1Collect"}));
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json& r = run.report;
  EXPECT_EQ(r.at("pressesMissed"), nlohmann::json::array());
  EXPECT_EQ(r.at("continuesUsed"), (nlohmann::json{{"heart", 1}, {"video", 0}}));
  // Left alone, the continued run crashed again, and so did the retry of its level with no heart left.
  const nlohmann::json& runs = r.at("runs");
  ASSERT_EQ(runs.size(), 2u) << runs;
  for (const nlohmann::json& played : runs) {
    EXPECT_EQ(played.at("level"), level);
    EXPECT_EQ(played.at("outcome"), "crash");
    EXPECT_EQ(played.at("board"), 12);
    EXPECT_GT(played.at("cash").get<int>(), 0) << "the collect came before the game-over screen";
  }
  // Two single collects into a new purse. The first, paid before the garage was ever opened, is
  // topped up when small; its game-over screen's hint held the retry until the guided purchase.
  int paid = 0;
  for (const nlohmann::json& played : runs) paid += played.at("cash").get<int>();
  if (runs[0].at("cash").get<int>() <= GameOver::kTopUpUpTo) paid += GameOver::kFirstPayoutTopUp;
  EXPECT_EQ(r.at("cashPaidOut"), paid);
  // The first visit's cash covers the guided type's price exactly.
  EXPECT_EQ(r.at("gold"), paid - Garage::kFirstVisitCash);
  EXPECT_EQ(r.at("ownedTypes"), (nlohmann::json{0, 1, 2, 3, 4, Garage::kGuidedType}));
  EXPECT_EQ(r.at("activeLevel"), level);
  EXPECT_EQ(r.at("topScreen"), "GameOver");
}

struct Presses {
  const char* name;
  Strings presses;
  Strings missed;
  const char* topScreen;
  friend void PrintTo(const Presses& row, std::ostream* out) { *out << row.name; }
};

class PressReach : public ::testing::TestWithParam<Presses> {};

// On the second level the traffic left alone crashes within seconds and
// earns no continue: by frame 600 the game-over screen is up with the
// question whether the player enjoys the game over it.
TEST_P(PressReach, APressWaitsUntilAPlayerCouldReachItsButton) {
  testing_support::TempFolder data;
  const ProgramRun run =
      RunProgram(data.path(), WithPresses({"--level", "1", "--frames", "900"}, GetParam().presses));
  EXPECT_EQ(run.status, GetParam().missed.empty() ? 0 : 3) << run.errors;
  ASSERT_TRUE(run.report.is_object()) << run.errors;
  EXPECT_EQ(run.report.at("pressesMissed"), nlohmann::json(GetParam().missed));
  EXPECT_EQ(run.report.at("topScreen"), GetParam().topScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PressReach,
    ::testing::Values(
        Presses{"HelpDuringTheRun", {"60:helpBtn"}, {}, "HelpPopup"},
        Presses{"HelpThatOpensAndCloses", {"60:helpBtn", "60:closeHelp"}, {}, "EnjoyingPopup"},
        Presses{
            "HelpHiddenWithTheOverlayUnderTheQuestion", {"600:helpBtn"}, {"600:helpBtn"}, "EnjoyingPopup"},
        Presses{
            "HelpUnderTheGameOverScreen", {"600:enjoyingYes", "600:helpBtn"}, {"600:helpBtn"}, "GameOver"},
        Presses{"RetryUnderTheEnjoyingQuestion", {"600:retry"}, {"600:retry"}, "EnjoyingPopup"},
        Presses{"RetryOnceTheQuestionIsAnswered", {"600:enjoyingYes", "600:retry"}, {}, "TollsPopup"},
        Presses{"HelpWithAnIdNoHelpButtonHas", {"60:helpBtn:7"}, {"60:helpBtn:7"}, "EnjoyingPopup"},
        Presses{"LaterPressesWaitForAMissedOne",
                {"1:retry", "1:helpBtn"},
                {"1:retry", "1:helpBtn"},
                "EnjoyingPopup"},
        Presses{"AFrameTheRunNeverReaches", {"901:enjoyingYes"}, {"901:enjoyingYes"}, "EnjoyingPopup"}),
    [](const ::testing::TestParamInfo<Presses>& test) { return test.param.name; });

// Every button of the garage and of both level-select tabs, pressed as the
// command line presses it, over the game-over screen of a returning player
// on the eighth level, whose board crashes after a few crossings: a single
// collect and no question come first. An entry of a tab answers only while
// its tab is shown, so a press that reaches one shows which tab is.
constexpr int kFirstRegularBoard = 1;
constexpr int kFirstExclusiveBoard = 41;
constexpr int kNoReplay = -1;
constexpr int kAffordableType = 6;  // in view as the garage opens
const std::string kBuy = "1:garageEntry:" + std::to_string(kAffordableType);
const std::string kRegularEntry = "1:levelEntry:" + std::to_string(kFirstRegularBoard);
const std::string kExclusiveEntry = "1:levelEntryExclusive:" + std::to_string(kFirstExclusiveBoard);

// The board of a level-select replay that ended, or else of one under way.
int ReplayedBoard(const nlohmann::json& report) {
  for (const nlohmann::json& run : report.at("runs"))
    if (run.at("levelSelectBoard") != kNoReplay) return run.at("levelSelectBoard");
  return report.at("goal").is_null() ? report.at("board").get<int>() : kNoReplay;
}

struct ScreenButtons {
  const char* name;
  Strings presses;
  const char* topScreen;  // at the end; null after an entry, whose replay may still run
  int replayed;           // the board of a replay the presses started
  bool buys;              // kAffordableType is owned at the end
  friend void PrintTo(const ScreenButtons& b, std::ostream* out) { *out << b.name; }
};

class PressScreenButtons : public ::testing::TestWithParam<ScreenButtons> {};

TEST_P(PressScreenButtons, EachReachesItsButtonAndRunsItsCommand) {
  const ScreenButtons& b = GetParam();
  testing_support::TempFolder data;
  SaveData record;
  record.firstOpen = false;
  record.activeLevel = 7;
  record.hasShownTolls = true;
  record.tollsOnboarding = Garage::kGuideDone;
  record.didEnjoy = 1;
  record.hasAcceptedGDPR = 1;
  record.gold = 1000;
  ASSERT_TRUE(testing_support::SaveEarlierRecord(data.path(), record));
  Strings presses{"1:x1Collect"};
  presses.insert(presses.end(), b.presses.begin(), b.presses.end());
  const ProgramRun run =
      RunProgram(data.path(), WithPresses({"--video", "none", "--frames", "1200"}, presses));
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json& r = run.report;
  EXPECT_EQ(r.at("pressesMissed"), nlohmann::json::array());
  if (b.topScreen) {
    EXPECT_EQ(r.at("topScreen"), b.topScreen);
  }
  EXPECT_EQ(ReplayedBoard(r), b.replayed) << r.at("runs");
  const nlohmann::json& owned = r.at("ownedTypes");
  EXPECT_EQ(std::find(owned.begin(), owned.end(), kAffordableType) != owned.end(), b.buys) << owned;
}

INSTANTIATE_TEST_SUITE_P(
    GarageAndLevelSelect, PressScreenButtons,
    ::testing::Values(
        ScreenButtons{"GarageEntryBuys", {"1:garageBtn", kBuy}, "Garage", kNoReplay, true},
        ScreenButtons{"GarageBackCloses", {"1:garageBtn", "1:garageBack"}, "GameOver", kNoReplay, false},
        ScreenButtons{
            "RegularEntryReplays", {"1:levelSelectBtn", kRegularEntry}, nullptr, kFirstRegularBoard, false},
        ScreenButtons{"RegularTabOnTheRegularTab",
                      {"1:levelSelectBtn", "1:viewRegular", kRegularEntry},
                      nullptr,
                      kFirstRegularBoard,
                      false},
        ScreenButtons{"ExclusiveTabOnTheRegularTab",
                      {"1:levelSelectBtn", "1:viewExclusive", kExclusiveEntry},
                      nullptr,
                      kFirstExclusiveBoard,
                      false},
        ScreenButtons{
            "BackOnTheRegularTab", {"1:levelSelectBtn", "1:levelSelectBack"}, "GameOver", kNoReplay, false},
        ScreenButtons{"ExclusiveTabOnTheExclusiveTab",
                      {"1:levelSelectBtn", "1:viewExclusive", "1:viewExclusive", kExclusiveEntry},
                      nullptr,
                      kFirstExclusiveBoard,
                      false},
        ScreenButtons{"RegularTabOnTheExclusiveTab",
                      {"1:levelSelectBtn", "1:viewExclusive", "1:viewRegular", kRegularEntry},
                      nullptr,
                      kFirstRegularBoard,
                      false},
        ScreenButtons{"BackOnTheExclusiveTab",
                      {"1:levelSelectBtn", "1:viewExclusive", "1:levelSelectBack"},
                      "GameOver",
                      kNoReplay,
                      false}),
    [](const ::testing::TestParamInfo<ScreenButtons>& test) { return std::string(test.param.name); });

TEST(PressRun, ATypeNoButtonOrCommandHasStopsTheRunAtStartUp) {
  const struct {
    Strings presses;
    int status;
    const char* named;  // in the error line, or in the report's missed presses
  } cases[] = {
      {{"1:bogus"}, 2, "1:bogus"},
      {{"1:retry", "300:Retry"}, 2, "300:Retry"},
      {{"1:garageBtn"}, 3, "1:garageBtn"},  // a button's type, which no command handles yet
      {{"1:noThanks"}, 3, "1:noThanks"},    // a command no button of the scene reports
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    testing_support::TempFolder data;
    const ProgramRun run = RunProgram(data.path(), WithPresses({"--frames", "120"}, c.presses));
    EXPECT_EQ(run.status, c.status) << run.errors;
    if (c.status == 2) {
      EXPECT_NE(run.errors.find(std::string("zoomtown: --press ") + c.named +
                                ": no button or command has the type"),
                std::string::npos)
          << run.errors;
      EXPECT_TRUE(run.report.is_null()) << "the run stops before its report";
    } else {
      EXPECT_EQ(run.report.at("pressesMissed"), nlohmann::json::array({c.named}));
    }
  }
}

}  // namespace
