// The rate prompt: which game-over screens lead to it and how often, what its
// two buttons do with the store address of the settings, that a desktop
// without a browser only logs it, and how the prompt looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/run_fixture.h"
#include "game/scene/rate_prompt_screen.h"
#include "game/set_language.h"
#include "game/settings_switches.h"
#include "platform/services/browser.h"
#include "services/is.h"
#include "state/gv.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/text_file.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::Shown;

// One game-over screen: the record it comes to, how the run ended and the
// counter before it; whether the prompt comes up and the counter after it.
struct GameOverCase {
  const char* name;
  int level;  // as the run was played; a completed run leaves the next one
  int didEnjoy;
  bool completed;
  int counterBefore;
  bool afterAVideo;
  bool prompted;
  int counterAfter;
};

void PrintTo(const GameOverCase& c, std::ostream* out) { *out << c.name; }

const GameOverCase kGameOvers[] = {
    {"SecondLevelCompletedAfterAYes", 1, 1, true, 6, false, true, -4},
    {"FirstLevelCompletedLeavesOnlyTheSecond", 0, 1, true, 6, false, false, 7},
    {"ALostRunNever", 4, 1, false, 6, false, false, 7},
    {"AnsweredNoNever", 4, 0, true, 6, false, false, 7},
    {"TheQuestionComesFirstAndDoesNotCount", 4, -1, true, 6, false, false, 6},
    {"NotYetPastFiveGames", 4, 1, true, 5, false, false, 6},
    {"AfterARewardedVideoNothingCounts", 4, 1, true, 6, true, false, 6},
};

class RateCounters : public testing_support::RunFixture,
                     public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(RateCounters, DecideWhetherTheGameOverScreenAsks) {
  const GameOverCase& c = GetParam();
  SaveData record = testing_support::ReturningPlayer(c.level);
  record.didEnjoy = c.didEnjoy;
  Core& core = Launch(record);
  gv::gamesSinceLastAskedRate = c.counterBefore;
  gv::levelIsComplete = c.completed;
  core.ISRef->gotReward = c.afterAVideo;
  core.ShowGameOver();
  EXPECT_FALSE(Shown(core.RatePrompt)) << "it comes up on the next frame";
  engine_->Step({});
  EXPECT_EQ(Shown(core.RatePrompt), c.prompted);
  EXPECT_EQ(gv::gamesSinceLastAskedRate, c.counterAfter);
}

INSTANTIATE_TEST_SUITE_P(GameOvers, RateCounters, ::testing::ValuesIn(kGameOvers),
                         [](const auto& test) { return std::string(test.param.name); });

class RatePrompt : public testing_support::RunFixture {
 protected:
  BaseButton& Button(std::string_view name) const {
    return *core_->RatePrompt->Find(name)->GetComponent<BaseButton>();
  }
  void Press(std::string_view name) {
    BaseButton& button = Button(name);
    core_->ButtonClick(button.myType, button);
  }
};

// A launch starts at 5: the second counted game-over screen asks, then the
// eleventh after it.
TEST_F(RatePrompt, AsksAtTheSecondCountedGameOverAndThenEveryEleventh) {
  SaveData record = testing_support::ReturningPlayer(4);
  record.didEnjoy = 1;
  Core& core = Launch(record);
  std::vector<int> asked;
  for (int game = 1; game <= 24; ++game) {
    gv::levelIsComplete = true;
    core.CheckAskRate();
    engine_->Step({});
    if (Shown(core.RatePrompt)) asked.push_back(game);
    core.CloseRatePrompt();
  }
  EXPECT_EQ(asked, (std::vector<int>{2, 13, 24}));
}

// A stand-in for xdg-open on the PATH: absent, or a script of the test's.
class Opener {
 public:
  explicit Opener(const char* script) : path_("PATH", folder_.path().c_str()) {
    if (!script) return;
    const auto program = folder_ / "xdg-open";
    testing_support::WriteText(program, std::string("#!/bin/sh\n") + script + "\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  // What the script wrote to the file "opened" beside it, if it did.
  std::optional<std::string> Opened() const {
    std::ifstream file(folder_ / "opened");
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  testing_support::TempFolder folder_;
  testing_support::ScopedVariable path_;
};

// Only the shell's own commands: the PATH holds nothing else.
constexpr const char* kWritesWhatItOpens = "printf '%s' \"$1\" > \"${0%/*}/opened\"";
constexpr const char* kStore = "https://store.example/zoomtown?from=prompt";

TEST_F(RatePrompt, RateOpensTheStoreAddressOfTheSettingsAndCloses) {
  Core& core = Launch(testing_support::ReturningPlayer(4));
  platform::Settings settings;
  settings.storeAddress = kStore;
  ApplySettings(settings);
  core.AskRate();
  const Opener opener(kWritesWhatItOpens);
  const engine::log::Capture log;
  Press(rate_prompt_screen::kRateButton);
  platform::FinishPageOpeners();  // the game does not wait for the browser, the test does
  EXPECT_EQ(opener.Opened(), kStore);
  EXPECT_FALSE(Shown(core.RatePrompt));
  EXPECT_EQ(log.Count("haptic: selection"), 1);
  EXPECT_EQ(log.lines().size(), 1u) << "nothing but the haptic";
}

TEST_F(RatePrompt, LaterOnlyCloses) {
  Core& core = Launch(testing_support::ReturningPlayer(4));
  core.AskRate();
  const Opener opener(kWritesWhatItOpens);
  const engine::log::Capture log;
  Press(rate_prompt_screen::kLaterButton);
  EXPECT_EQ(opener.Opened(), std::nullopt);
  EXPECT_FALSE(Shown(core.RatePrompt));
  EXPECT_EQ(log.Count("haptic: selection"), 1);
}

struct MissingBrowser {
  const char* name;
  const char* script;  // null: no xdg-open at all
};

void PrintTo(const MissingBrowser& c, std::ostream* out) { *out << c.name; }

class RateWithoutABrowser : public RatePrompt, public ::testing::WithParamInterface<MissingBrowser> {};

TEST_P(RateWithoutABrowser, IsOneLogLineAndTheGameGoesOn) {
  Core& core = Launch(testing_support::ReturningPlayer(4));
  gv::levelIsComplete = true;
  core.ShowGameOver();
  core.AskRate();
  const Opener opener(GetParam().script);
  engine::log::Capture log;
  Press(rate_prompt_screen::kRateButton);
  platform::FinishPageOpeners();
  int warnings = 0;
  for (const auto& line : log.lines()) warnings += line.level >= engine::log::Level::Warning;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(log.Count(gv::storeAddress), 1);
  EXPECT_FALSE(Shown(core.RatePrompt));
  Seconds(1);
  EXPECT_TRUE(Shown(core.gameOver));
}

INSTANTIATE_TEST_SUITE_P(Desktops, RateWithoutABrowser,
                         ::testing::Values(MissingBrowser{"NoOpenerAtAll", nullptr},
                                           MissingBrowser{"OpenerFindsNoBrowser", "exit 3"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The pictures go to ZOOMTOWN_SCREENSHOTS when it is set, else a temporary folder.
TEST_F(RatePrompt, IsPicturedOverTheGameOverScreen) {
  const testing_support::TempFolder scratch;
  const char* wanted = std::getenv("ZOOMTOWN_SCREENSHOTS");
  const std::filesystem::path folder = wanted ? wanted : scratch.path();
  SaveData record = testing_support::ReturningPlayer(4);
  record.didEnjoy = 1;
  record.hasShownTolls = true;
  Core& core = Launch(record);
  Seconds(1);
  gv::levelIsComplete = true;
  gv::gamesSinceLastAskedRate = 6;
  core.ShowGameOver();
  const auto backend = engine::MakeHeadlessBackend(engine_->resources());
  for (const char* language : {"eng", "de", "ja"}) {
    game::SetLanguage(language);
    Seconds(1);
    ASSERT_TRUE(Shown(core.RatePrompt));
    backend->Render(engine_->scene());
    const auto png = folder / ("rate_prompt_" + std::string(language) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
  }
}

}  // namespace
