// IS over the stand-in SDK: a closed video hands its reward to the game by
// rewardType, whether the video reached its end or not; no video, no reward;
// the application key is never logged.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/services/advertising.h"
#include "services/is.h"
#include "state/gv.h"

namespace {

// Opens nothing on screen, so no frames drive the video: a test moves it by hand with AdvanceVideo
// and CloseVideo, and opened tells whether a show got as far as the player.
class CountingPlayer : public platform::RewardedVideoPlayer {
 public:
  int opened = 0;
  void Open(platform::Advertising&) override { ++opened; }
};

// What the game hears, with what IS holds at that moment.
class GameLog : public RewardListener {
 public:
  explicit GameLog(const IS& is) : is_(is) {}
  std::vector<std::string> heard;

  void RewardVideoShowing() override { heard.push_back("showing"); }
  void ContinueRewarded() override { heard.push_back("continue" + Holding()); }
  void CollectRewarded() override { heard.push_back("collect" + Holding()); }

 private:
  // Read inside the callback, so it shows what was already set when the game was called. "continue
  // rewarded" means gotReward was true and didCollectDouble still false at that moment; a flag set
  // only after the call would be missing from the line.
  std::string Holding() const {
    return std::string(is_.gotReward ? " rewarded" : "") + (gv::didCollectDouble ? " doubled" : "");
  }
  const IS& is_;
};

class ISTest : public ::testing::Test {
 protected:
  // The advertising object and the static state outlive a test, so they are reset before the
  // player and listener are attached.
  ISTest() {
    platform::advertising().Reset();
    gv::ResetForNewGame();
    IS::ResetForNewGame();
    platform::advertising().SetPlayer(&player);
    is.listener = &game;
  }
  // This body runs before the members are destroyed, so the shared advertising object is reset
  // while the player and the component it was given still exist.
  ~ISTest() override {
    platform::advertising().Reset();
    gv::ResetForNewGame();
    IS::ResetForNewGame();
  }

  // The order of these members matters: is refers to a component in the engine's scene, and game
  // keeps a reference to is.
  engine::Engine engine{engine::Engine::Options{}};
  IS& is = engine.scene().CreateObject("IS").AddComponent<IS>();
  CountingPlayer player;
  GameLog game{is};
};

struct Video {
  const char* rewardType;
  bool watchedToTheEnd;
  const char* heard;  // after "showing"
  friend void PrintTo(const Video& video, std::ostream* out) {
    *out << video.rewardType << (video.watchedToTheEnd ? " watched" : " closed early");
  }
};

class ISRewardTest : public ISTest, public ::testing::WithParamInterface<Video> {};

TEST_P(ISRewardTest, TheCloseHandsTheRewardToTheGameByItsType) {
  is.Setup();
  // Without this stale value the check after ShowReward would pass even if ShowReward never
  // cleared the flag.
  is.gotReward = true;  // left from the video before
  is.rewardType = GetParam().rewardType;
  is.ShowReward();
  EXPECT_FALSE(is.gotReward);
  // Advancing by the full length grants the reward while the video is still open; rows closed
  // early skip this and reach CloseVideo with gotReward false.
  if (GetParam().watchedToTheEnd)
    platform::advertising().AdvanceVideo(platform::advertising().videoSeconds());
  EXPECT_EQ(is.gotReward, GetParam().watchedToTheEnd);
  platform::advertising().CloseVideo();
  EXPECT_EQ(game.heard, (std::vector<std::string>{"showing", GetParam().heard}));
  // For the rows closed early the flag was false just before CloseVideo, so here it is the close
  // that set it.
  EXPECT_TRUE(is.gotReward);
  EXPECT_EQ(is.rewardType, GetParam().rewardType);
}

INSTANTIATE_TEST_SUITE_P(Table, ISRewardTest,
                         ::testing::Values(Video{"continue", true, "continue rewarded"},
                                           Video{"continue", false, "continue rewarded"},
                                           Video{"x2", true, "collect rewarded doubled"},
                                           Video{"x2", false, "collect rewarded doubled"},
                                           Video{"5min", true, "collect rewarded doubled"},
                                           Video{"5min", false, "collect rewarded doubled"}),
                         [](const ::testing::TestParamInfo<Video>& test) {
                           // The right operand must be a std::string, since two C strings cannot
                           // be added. The results, such as x2ClosedEarly, stay unique and purely
                           // alphanumeric, as gtest requires of parameter names.
                           return test.param.rewardType +
                                  std::string(test.param.watchedToTheEnd ? "Watched" : "ClosedEarly");
                         });

TEST_F(ISTest, WithoutAVideoTheGameGoesQuietButGetsNoReward) {
  platform::advertising().SetHasVideos(false);
  is.Setup();
  engine::log::Capture log;
  EXPECT_FALSE(is.GetRewardAvailable());
  is.rewardType = "x2";
  is.ShowReward();
  // The game is told "showing" even though nothing opens, and neither ContinueRewarded nor
  // CollectRewarded follows, so a listener cannot count on a second call.
  EXPECT_EQ(game.heard, std::vector<std::string>{"showing"});
  EXPECT_EQ(player.opened, 0);
  EXPECT_FALSE(is.gotReward);
  EXPECT_FALSE(gv::didCollectDouble);
  EXPECT_TRUE(log.Contains("IS: video failed to show"));
}

TEST_F(ISTest, TheSceneGoingEndsTheListening) {
  is.Setup();
  EXPECT_EQ(platform::advertising().rewardedVideoListener(), &is);
  // The SDK holds a plain pointer to the component, which would dangle if it stayed registered.
  // Treat is as gone from here on.
  engine.scene().Destroy(is.gameObject());
  EXPECT_EQ(platform::advertising().rewardedVideoListener(), nullptr);
}

TEST_F(ISTest, StartsTheSdkOnlyWithAWellFormedKeyAndNeverLogsIt) {
  struct Case {
    const char* key;
    bool available;
  };
  // Each refused key breaks the accepted form, eight lowercase hex digits, in one way: capitals,
  // seven digits, nine digits, a letter beyond f, and a leading minus that keeps the length at
  // eight.
  for (const Case& c : {Case{"9f8e7d6c", true}, Case{"9F8E7D6C", false}, Case{"9f8e7d6", false},
                        Case{"9f8e7d6c5", false}, Case{"9f8e7d6x", false}, Case{"-9f8e7d6", false}}) {
    SCOPED_TRACE(c.key);
    // Starts every row from an SDK not yet initialised, so the accepted first key cannot make the
    // refused ones look available.
    platform::advertising().Reset();
    platform::advertising().SetPlayer(&player);
    IS::APP_KEY = c.key;
    engine::log::Capture log;
    is.Setup();
    is.ShowReward();
    platform::advertising().CloseVideo();
    EXPECT_EQ(is.GetRewardAvailable(), c.available);
    // Guards the next check, which an empty log would pass without proving anything.
    EXPECT_FALSE(log.lines().empty());
    EXPECT_FALSE(log.Contains(c.key));
  }
}

}  // namespace
