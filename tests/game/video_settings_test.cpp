// The settings of the rewarded video reach the launched game: whether one is
// ready, with which key the SDK starts, and how many frames a video plays.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/core/core.h"
#include "game/settings_switches.h"
#include "platform/services/advertising.h"
#include "services/is.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

// Each row changes a default set of platform settings through a function, and the test applies the
// result to a launched engine before the game scene starts. It then compares whether a rewarded
// video is available and, if one is, steps to the exact frame on which it ends. Applying comes
// between the launch and the steps to the game's start, so that start-up works with the row's
// values.
struct VideoSettings {
  const char* name;
  std::function<void(platform::Settings&)> change;
  bool videoReady;
  int framesOfAVideo;  // 0 when none is ready
  friend void PrintTo(const VideoSettings& settings, std::ostream* out) { *out << settings.name; }
};

class VideoSettingsTest : public ::testing::TestWithParam<VideoSettings> {
 protected:
  // Runs even when an assertion has ended the test early, so one row's settings do not stay for
  // the next.
  ~VideoSettingsTest() override { ResetForNewGame(); }
  testing_support::TempFolder folder;
};

TEST_P(VideoSettingsTest, ReachTheRewardedVideosOfTheGame) {
  auto engine = testing_support::LaunchGame(folder.path());
  platform::Settings settings;
  GetParam().change(settings);
  ApplySettings(settings);
  Core* core = testing_support::StepUntilTheGameStarts(*engine);
  ASSERT_NE(core, nullptr);
  ASSERT_EQ(core->ISRef->GetRewardAvailable(), GetParam().videoReady);
  // Without a video there are no frames to count.
  if (!GetParam().videoReady) return;

  core->ISRef->ShowReward();
  // Starts at 1 and so runs one frame fewer than the video has: 59 of 60 in the one-second row.
  // The video must still be playing then, and the next step must end it.
  for (int frame = 1; frame < GetParam().framesOfAVideo; ++frame) engine->Step({});
  EXPECT_FALSE(platform::advertising().videoEnded());
  engine->Step({});
  EXPECT_TRUE(platform::advertising().videoEnded());
}

// The built-in length is 300 frames, five seconds at 60 a second. The malformed key is one
// character shorter than the accepted one.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoSettingsTest,
    ::testing::Values(
        VideoSettings{"BuiltIn", [](platform::Settings&) {}, true, 5 * 60},
        VideoSettings{"OneSecond", [](platform::Settings& s) { s.rewardedVideoSeconds = 1; }, true, 60},
        VideoSettings{"NoVideo", [](platform::Settings& s) { s.rewardedVideoAvailable = false; }, false, 0},
        VideoSettings{"AnotherKey", [](platform::Settings& s) { s.rewardedVideoKey = "9f8e7d6c"; }, true,
                      5 * 60},
        VideoSettings{"MalformedKey", [](platform::Settings& s) { s.rewardedVideoKey = "9f8e7d6"; }, false,
                      0},
        VideoSettings{"AdvertisingOff", [](platform::Settings& s) { s.advertisingService = false; }, false,
                      0}),
    [](const ::testing::TestParamInfo<VideoSettings>& test) { return test.param.name; });

}  // namespace
