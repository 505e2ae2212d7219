// --video chooses, over the setting rewardedVideoAvailable, whether the
// launched game has a rewarded video ready.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/cli.h"
#include "app/zoomtown_game.h"
#include "engine/engine.h"
#include "game/core/core.h"
#include "services/is.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

// One row of the table: what the player's folder holds, what the command line adds, and the
// outcome. A null settings text means no file is written, which leaves the shipped setting in
// force.
struct Launch {
  const char* name;
  const char* dataFolderSettings;  // the player's own settings file, or null
  std::vector<std::string> args;
  bool videoReady;
  friend void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.name; }
};

class VideoOptionTest : public ::testing::TestWithParam<Launch> {};

TEST_P(VideoOptionTest, DecidesWhetherTheGameHasARewardedVideo) {
  // Declared first so that it is destroyed last, after the engine and the game that uses the
  // folder.
  testing_support::TempFolder folder;
  // The file has to exist before the game is built on this folder and booted, or the player's
  // setting would not count.
  if (GetParam().dataFolderSettings)
    testing_support::WriteText(folder / "settings.json", GetParam().dataFolderSettings);
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--data-dir", folder.path().string()});
  const auto parsed = app::ParseCommandLine(args);
  ASSERT_TRUE(std::holds_alternative<app::Options>(parsed));
  // This refers into parsed, which therefore has to stay alive as long as options is used.
  const app::Options& options = std::get<app::Options>(parsed);

  app::ZoomtownGame game(options.dataDir, app::SetupFrom(options));
  engine::Engine engine(engine::Engine::Options{});
  game.Boot(engine);
  // The Core exists only once the booted game has been stepped to its start, so availability is
  // read after that.
  Core* core = testing_support::StepUntilTheGameStarts(engine);
  ASSERT_NE(core, nullptr);
  ASSERT_NE(core->ISRef, nullptr);
  EXPECT_EQ(core->ISRef->GetRewardAvailable(), GetParam().videoReady);
}

constexpr const char* kNoVideoSetting = R"({"rewardedVideoAvailable": false})";

// Without --video the setting decides; with it, each row asks for the opposite of its setting, so
// a pass shows the option won. The row names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoOptionTest,
    ::testing::Values(Launch{"ShippedSetting", nullptr, {}, true},
                      Launch{"PlayersSetting", kNoVideoSetting, {}, false},
                      Launch{"NoneOverTheShippedSetting", nullptr, {"--video", "none"}, false},
                      Launch{
                          "AvailableOverThePlayersSetting", kNoVideoSetting, {"--video", "available"}, true}),
    [](const ::testing::TestParamInfo<Launch>& test) { return test.param.name; });

}  // namespace
