// The desktop's rewarded video played frame by frame, as the SDK stand-in
// shows it on the video screen: its events in the SDK's order, the countdown,
// the game clock held under it and nothing below it pressed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "platform/services/advertising.h"
#include "support/video_event_log.h"
#include "services/video/desktop_video_player.h"
#include "services/video/video_screen.h"
#include "services/video/video_screen_builder.h"
#include "ui/display/txt.h"

namespace {

constexpr int kVideoSeconds = 2;
// A step counts as a sixtieth of a second, so the two-second video ends after 2 × 60 = 120 steps.
constexpr int kFramesToTheEnd = kVideoSeconds * 60;

class VideoStandInTest : public ::testing::Test {
 protected:
  // These tests use an SDK object of their own, not the process-wide one, so nothing has to be
  // reset afterwards.
  VideoStandInTest() {
    sdk.SetVideoSeconds(kVideoSeconds);
    sdk.SetPlayer(&player);
    sdk.Initialize("0a1b2c3d");
    sdk.SetRewardedVideoListener(&log);
  }

  // Looked up afresh at each call because the screen exists only while a video shows; null
  // otherwise. OnScreen dereferences the result, so call it only during a video.
  engine::GameObject* Screen() { return engine.scene().Find(video_screen::kCanvas); }
  VideoScreen& OnScreen() { return *Screen()->GetComponent<VideoScreen>(); }
  void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.Step({});
  }
  // A press and release there in the next frame, in frame units.
  void Tap(engine::Vec2 at) {
    engine.Step({{engine::PointerEvent::Kind::Down, at}, {engine::PointerEvent::Kind::Up, at}});
  }
  // Finds the button by its path and taps its position, so the press goes through the ordinary
  // pointer handling. It takes one frame and needs the screen to be up.
  void PressClose() {
    const engine::Vec3 at = engine.scene().Find(video_screen::kCloseButtonPath)->transform().position();
    Tap({at.x, at.y});
  }

  engine::Engine engine{engine::Engine::Options{}};
  platform::Advertising sdk;
  DesktopVideoPlayer player;
  testing_support::VideoEventLog log;
};

struct Showing {
  const char* name;
  bool hasVideos;
  // The press itself takes one more frame. In the row with 119 frames it falls in frame 120, the
  // one that would end the video, and the expected events still lack "ended": the close wins
  // within that frame.
  int framesBeforeTheClose;
  std::vector<std::string> events;
  friend void PrintTo(const Showing& showing, std::ostream* out) { *out << showing.name; }
};

class VideoShowingTest : public VideoStandInTest, public ::testing::WithParamInterface<Showing> {};

TEST_P(VideoShowingTest, RaisesTheEventsInTheSdksOrderAndGoesAtTheClose) {
  sdk.SetHasVideos(GetParam().hasVideos);
  // Drops whatever the setup or the change of availability logged, leaving only the events of this
  // show.
  log.events.clear();
  sdk.ShowRewardedVideo();
  EXPECT_EQ(Screen() != nullptr, GetParam().hasVideos);
  Step(GetParam().framesBeforeTheClose);
  // With no video there is no button to find, and PressClose would dereference null.
  if (Screen()) PressClose();
  engine.Step({});
  EXPECT_EQ(log.events, GetParam().events);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(sdk.videoShowing());
}

// The end and the reward belong to the moment the video runs out, not to the close, and come once:
// waiting three times the length gives this same list.
const std::vector<std::string> kWatched = {"opened", "started", "ended", "rewarded DefaultRewardedVideo Reward 1",
                                           "closed"};
const std::vector<std::string> kClosedEarly = {"opened", "started", "closed"};

INSTANTIATE_TEST_SUITE_P(
    Table, VideoShowingTest,
    ::testing::Values(Showing{"NoVideo", false, kFramesToTheEnd, {"show failed: no rewarded video available"}},
                      Showing{"ClosedAtOnce", true, 0, kClosedEarly},
                      Showing{"ClosedAFrameBeforeTheEnd", true, kFramesToTheEnd - 1, kClosedEarly},
                      Showing{"ClosedAtTheEnd", true, kFramesToTheEnd, kWatched},
                      Showing{"ClosedLongAfterTheEnd", true, 3 * kFramesToTheEnd, kWatched}),
    [](const ::testing::TestParamInfo<Showing>& test) { return test.param.name; });

TEST_F(VideoStandInTest, CountsDownWholeSecondsByFramesThenOffersTheCloseInFull) {
  sdk.ShowRewardedVideo();
  struct Moment {
    int framesPlayed;
    const char* countdown;  // null once the countdown is gone
  };
  int played = 0;
  // The countdown rounds the remaining time up: after 59 frames 1.02 s are left and it reads 2,
  // after 60 exactly 1 s and it reads 1, after 119 still 1, and at 120 the disc goes.
  for (const Moment& moment : {Moment{0, "2"}, Moment{59, "2"}, Moment{60, "1"},
                               Moment{kFramesToTheEnd - 1, "1"}, Moment{kFramesToTheEnd, nullptr}}) {
    SCOPED_TRACE(moment.framesPlayed);
    // framesPlayed counts from the opening, so only the difference is stepped: 0, 59, 1, 59 and 1
    // frames.
    Step(moment.framesPlayed - played);
    played = moment.framesPlayed;
    const VideoScreen& screen = OnScreen();
    EXPECT_EQ(screen.countdownDisc->activeSelf(), moment.countdown != nullptr);
    if (moment.countdown) {
      EXPECT_EQ(screen.countdown->text(), moment.countdown);
    }
    // Full opacity marks the end of the video, not the first moment the button works: a press at
    // once also closes the screen, as the ClosedAtOnce row shows.
    EXPECT_EQ(screen.closeImage->color.a == 1, moment.countdown == nullptr);
  }
}

TEST_F(VideoStandInTest, TheClipPlaysWhileTheGameClockStandsStillAndTheClockRunsOnAfterTheClose) {
  // A scale other than the usual 1 shows that the close brings back the earlier value and not a
  // default.
  engine.clock().timeScale = 0.5;
  sdk.ShowRewardedVideo();
  const double gameTime = engine.clock().time;
  const float carAt = OnScreen().drivers.front().rect->anchoredPosition.x;
  Step(30);
  EXPECT_EQ(engine.clock().timeScale, 0);
  EXPECT_EQ(engine.clock().time, gameTime);
  // The clip has to move by a time that ignores timeScale, which is 0 during these 30 frames.
  EXPECT_NE(OnScreen().drivers.front().rect->anchoredPosition.x, carAt);
  PressClose();
  EXPECT_EQ(engine.clock().timeScale, 0.5);
}

TEST_F(VideoStandInTest, WhileTheApplicationIsPausedTheVideoAndItsClipStandStill) {
  sdk.ShowRewardedVideo();
  sdk.OnPause(true);
  const float carAt = OnScreen().drivers.front().rect->anchoredPosition.x;
  // 240 frames are twice the video's length, so a video that ran on under the pause would have
  // ended by now. The engine itself keeps stepping; only the SDK is told of the pause.
  Step(2 * kFramesToTheEnd);
  EXPECT_FALSE(sdk.videoEnded());
  EXPECT_EQ(OnScreen().drivers.front().rect->anchoredPosition.x, carAt);
  sdk.OnPause(false);
  Step(kFramesToTheEnd);
  EXPECT_TRUE(sdk.videoEnded());
}

// Counts the clicks that reach the game's screen below the video.
class ClickCounter : public engine::PointerHandler {
 public:
  int clicks = 0;
  void OnPointerClick() override { ++clicks; }
};

TEST_F(VideoStandInTest, APressOnTheVideoReachesNothingOfTheGameBelow) {
  engine::GameObject& game = engine.scene().CreateObject("gameScreen");
  game.AddComponent<engine::Canvas>().sortingOrder = 30;
  // Covers the whole frame, so a tap that got through the video anywhere, the close button
  // included, would be counted.
  game.transform().AddRect().SetSize(engine::kReferenceSize);
  game.AddComponent<engine::Image>().sprite = "square";
  const ClickCounter& below = game.AddComponent<ClickCounter>();

  sdk.ShowRewardedVideo();
  // On the road of the clip, and on its bare backdrop.
  for (const engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{0, -3}}) Tap(at);
  EXPECT_EQ(below.clicks, 0);
  PressClose();
  Tap({0, 0});
  // The one click comes from the last tap. It proves the counter can be reached, so the zero above
  // is the video's doing, and that the press on the close button did not fall through.
  EXPECT_EQ(below.clicks, 1);
}

}  // namespace
