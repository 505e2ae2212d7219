// The stand-in SDK's rules for rewarded videos, on a player that only counts
// what it is asked to show: when a video can show, one at a time, its end
// reached once, and availability reported when it changes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/advertising.h"
#include "support/video_event_log.h"

namespace {

// Initialize accepts this key; the refusals below use the same digits in upper case or with the
// last one missing.
constexpr const char* kKey = "0a1b2c3d";

// Opening only counts: nothing plays or closes by itself, so the tests move the video on with
// AdvanceVideo and end it with CloseVideo.
class CountingPlayer : public platform::RewardedVideoPlayer {
 public:
  int opened = 0;
  void Open(platform::Advertising&) override { ++opened; }
};

class RewardedVideoSdkTest : public ::testing::Test {
 protected:
  // Ready to show, heard from here on.
  void MakeReady() {
    // The seconds passed to AdvanceVideo in the tests are worked out from this length of 5.
    sdk.SetVideoSeconds(5);
    sdk.SetPlayer(&player);
    sdk.Initialize(kKey);
    // Set last, so that the "available" report caused by Initialize is not in the log and the
    // expected events can begin with "opened".
    sdk.SetRewardedVideoListener(&log);
  }

  platform::Advertising sdk;
  CountingPlayer player;
  testing_support::VideoEventLog log;
};

struct Unready {
  const char* name;
  std::function<void(platform::Advertising&, platform::RewardedVideoPlayer&)> prepare;
  friend void PrintTo(const Unready& unready, std::ostream* out) { *out << unready.name; }
};

class NoVideoTest : public RewardedVideoSdkTest, public ::testing::WithParamInterface<Unready> {};

TEST_P(NoVideoTest, FailsToShowWithoutOpeningThePlayer) {
  sdk.SetRewardedVideoListener(&log);
  GetParam().prepare(sdk, player);
  // Some rows cause availability reports on the way, as NoVideos does by becoming available and
  // then not. Clearing here leaves only what ShowRewardedVideo itself reports.
  log.events.clear();
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  sdk.ShowRewardedVideo();
  EXPECT_EQ(log.events, std::vector<std::string>{"show failed: no rewarded video available"});
  EXPECT_EQ(player.opened, 0);
  EXPECT_FALSE(sdk.videoShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoVideoTest,
    ::testing::Values(Unready{"NotInitialized", [](auto& sdk, auto& player) { sdk.SetPlayer(&player); }},
                      Unready{"SwitchedOff",
                              [](auto& sdk, auto& player) {
                                // The key and the player are both good in this row, so the switch
                                // alone is what keeps the video from being available.
                                sdk.SetAvailable(false);
                                sdk.SetPlayer(&player);
                                sdk.Initialize(kKey);
                              }},
                      Unready{"RefusedKey",
                              [](auto& sdk, auto& player) {
                                sdk.SetPlayer(&player);
                                sdk.Initialize("0A1B2C3D");
                              }},
                      Unready{"NoVideos",
                              [](auto& sdk, auto& player) {
                                sdk.SetPlayer(&player);
                                sdk.Initialize(kKey);
                                // A video was available after Initialize; this row takes it away
                                // again, where the other rows never had one.
                                sdk.SetHasVideos(false);
                              }},
                      Unready{"NoPlayer", [](auto& sdk, auto&) { sdk.Initialize(kKey); }}),
    [](const ::testing::TestParamInfo<Unready>& test) { return test.param.name; });

TEST_F(RewardedVideoSdkTest, ShowsOneVideoAtATime) {
  MakeReady();
  sdk.ShowRewardedVideo("Continue");
  // Refused while the first is on show, and without disturbing it: the reward below still goes to
  // "Continue", and the player was opened once.
  sdk.ShowRewardedVideo("Collect");
  sdk.AdvanceVideo(5);
  sdk.CloseVideo();
  // With no video left on show, a second close reports nothing.
  sdk.CloseVideo();
  EXPECT_EQ(player.opened, 1);
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"opened", "started", "show failed: a rewarded video is already on show",
                                      "ended", "rewarded Continue Reward 1", "closed"}));
}

TEST_F(RewardedVideoSdkTest, TheEndIsReachedOnceAndOnlyByTheVideoOnShow) {
  MakeReady();
  // Nothing is on show yet, so these 5 seconds must not count. If they were kept, the next video
  // would have none left, instead of 2.5 after the first half.
  sdk.AdvanceVideo(5);
  sdk.ShowRewardedVideo();
  sdk.AdvanceVideo(2.5);
  EXPECT_DOUBLE_EQ(sdk.videoSecondsLeft(), 2.5);
  sdk.AdvanceVideo(2.5);
  // The two halves have used up the 5 seconds, so going further must not report "ended" or the
  // reward a second time.
  sdk.AdvanceVideo(5);
  sdk.CloseVideo();
  sdk.AdvanceVideo(5);
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "started", "ended",
                                                  "rewarded DefaultRewardedVideo Reward 1", "closed"}));
}

TEST_F(RewardedVideoSdkTest, NoSecondOfTheVideoPassesWhileTheApplicationIsPaused) {
  MakeReady();
  sdk.ShowRewardedVideo();
  sdk.AdvanceVideo(1);
  sdk.OnPause(true);
  // Time during a pause is lost, not saved up: 5 - 1 leaves 4 before and after these 10 seconds,
  // and it takes 4 more after the pause to reach the end.
  sdk.AdvanceVideo(10);
  EXPECT_DOUBLE_EQ(sdk.videoSecondsLeft(), 4);
  sdk.OnPause(false);
  sdk.AdvanceVideo(4);
  EXPECT_TRUE(sdk.videoEnded());
}

TEST_F(RewardedVideoSdkTest, ANewVideoStartsFromItsBeginning) {
  MakeReady();
  // The second round would catch an ended flag or a count of 0 seconds left over from the first
  // video.
  for (int video = 0; video < 2; ++video) {
    SCOPED_TRACE(video);
    sdk.ShowRewardedVideo();
    EXPECT_FALSE(sdk.videoEnded());
    EXPECT_DOUBLE_EQ(sdk.videoSecondsLeft(), 5);
    sdk.AdvanceVideo(5);
    sdk.CloseVideo();
  }
  EXPECT_EQ(player.opened, 2);
}

TEST_F(RewardedVideoSdkTest, ReportsTheAvailabilityWhenItChanges) {
  sdk.SetRewardedVideoListener(&log);
  // A key of seven digits is refused without a report, and does not stop the later Initialize from
  // succeeding.
  sdk.Initialize("0a1b2c3");
  sdk.SetPlayer(&player);
  // Player and key are now both there, which gives the first "available". Of the calls that
  // follow, only those that change the answer report: true again is silent, false reports, false
  // again is silent, true reports, and taking the player away reports "unavailable".
  sdk.Initialize(kKey);
  sdk.SetHasVideos(true);
  sdk.SetHasVideos(false);
  sdk.SetHasVideos(false);
  sdk.SetHasVideos(true);
  sdk.SetPlayer(nullptr);
  EXPECT_EQ(log.events, (std::vector<std::string>{"available", "unavailable", "available", "unavailable"}));
}

}  // namespace
