// What a rewarded video leads to once it has played and closed: a continued
// run, or the game-over screen with the multiplied collect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/run_fixture.h"
#include "platform/services/advertising.h"
#include "state/gv.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::Sent;
using testing_support::Shown;

// One video from request to outcome: arrange brings the game to the place where the video is
// offered, type is the command pressed there, and reached checks the state after the video has
// closed. Both functions are plain pointers, so the lambdas in the table cannot capture anything.
struct VideoCase {
  const char* name;
  const char* type;  // the command that asks for the video
  void (*arrange)(Core& core);
  bool (*reached)(const Core& core);
};

void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

constexpr int kScore = 10;
constexpr int kCash = 30;

const VideoCase kVideos[] = {
    {"AContinueVideoResumesTheRunWithItsScore", "continue",
     [](Core& core) {
       // The score is set before the run ends, because the resumed run must come back with these
       // same 10 points.
       gv::score = kScore;
       core.GameEnd();
       core.ShowContinue();
     },
     [](const Core& core) {
       // Resuming means more than a closed popup: the run is no longer over, the continue is
       // marked as used and the overlay of the run is back.
       return !core.gameIsOver && core.hasUsedContinue && gv::score == kScore && Shown(core.MaxOverlay) &&
              !Shown(core.ContinuePopup) && Sent("analytics: design RewardContinue 30") == 1;
     }},
    {"ADoublingVideoEndsAtTheGameOverScreen", "x2Collect", [](Core& core) { core.ShowCollectDelayed(); },
     [](const Core& core) {
       // The run stays over here. The video closes the collect for good and leads on to the
       // game-over screen.
       return Shown(core.gameOver) && !Shown(core.completePopup) && core.gameIsOver &&
              Sent("analytics: design Reward2x") == 1;
     }},
    {"AGameOverVideoComesBackToTheGameOverScreen", "rewardGameOver", [](Core& core) { core.ShowGameOver(); },
     [](const Core& core) { return Shown(core.gameOver) && Sent("analytics: design Reward2x") == 1; }},
};

class RewardOutcome : public testing_support::RunFixture, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardOutcome, FollowsTheClosedVideo) {
  const VideoCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(3));
  gv::cashCollectedThisLevel = kCash;
  c.arrange(core);
  // ButtonClick takes the pressed button along with the command. A bare one made for the test is
  // enough, since the command is given by type and not read from the button.
  engine::GameObject& pressed = engine_->scene().CreateObject("pressed");
  BaseButton& button = pressed.AddComponent<BaseButton>();
  core.ButtonClick(c.type, button);
  platform::Advertising& sdk = platform::advertising();
  // Stops at once if the command did not start a video, since the steps below would otherwise play
  // out nothing.
  ASSERT_TRUE(sdk.videoShowing());
  // The order matters: the video first runs through all its remaining seconds, then it is closed,
  // and one frame passes before the outcome is checked.
  sdk.AdvanceVideo(sdk.videoSecondsLeft());
  sdk.CloseVideo();
  engine_->Step({});
  EXPECT_TRUE(c.reached(core));
}

INSTANTIATE_TEST_SUITE_P(Videos, RewardOutcome, ::testing::ValuesIn(kVideos),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
