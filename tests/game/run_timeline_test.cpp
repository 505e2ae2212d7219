// The end of a run on the game clock: which screen is up how long after a
// crash or a full meter, down to the game-over screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/results/level_one_complete.h"
#include "game/run_fixture.h"
#include "game/scene/continue_screen.h"
#include "progression/meter_manager.h"
#include "state/gv.h"
#include "traffic/car_manager.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::Shown;

// The screens of the end of a run that are up, joined by "+"; "play" for none.
std::string ScreensUp(const Core& core) {
  // The array order fixes the order of the joined names: the offer and the collect up together
  // would read "offer+collect". The expected strings below name one screen at a time, so an
  // overlap fails the check. The two popups are dereferenced to reach their objects and must be
  // set, while a null ContinuePopup or gameOver just counts as not up.
  const std::pair<const char*, const engine::GameObject*> screens[] = {
      {"offer", core.ContinuePopup},
      {"collect", &core.completePopup->gameObject()},
      {"levelOne", &core.levelOneComplete->gameObject()},
      {"gameOver", core.gameOver},
  };
  std::string up;
  for (const auto& [name, screen] : screens)
    if (Shown(screen)) up += (up.empty() ? "" : "+") + std::string(name);
  return up.empty() ? "play" : up;
}

// Times count from the same start and must ascend, since the test can step the clock forward but
// not back. Moments come in pairs around a change: "play" at 1.95 and "offer" at 2.05 pin the
// offer's opening to 2 s, give or take 0.05.
struct Moment {
  double after;  // seconds after the crash or the full meter
  const char* screens;
};

struct TimelineCase {
  const char* name;
  int level;
  // Read for a crash and ignored for a full meter, where the test sets the points the level
  // requires. On level 2 a score of 10 brings the offer and a score of 4 does not.
  int score;
  int cash;
  bool byFullMeter;  // else by a crash
  std::vector<Moment> moments;
};

// GoogleTest picks this up by argument lookup when it prints the parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.name; }

class RunTimeline : public testing_support::RunFixture, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(RunTimeline, ShowsEachScreenInTurn) {
  const TimelineCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(c.level));
  // No vehicle on the board to cross or crash on its own.
  core.carManager->ClearCars();
  // The globals are written after Launch has stepped through the start-up, so nothing the start-up
  // sets can overwrite them.
  gv::cashCollectedThisLevel = c.cash;
  if (c.byFullMeter) {
    // With the board cleared no car can score, so the score is put exactly at the requirement and
    // the meter is told to look at it by hand.
    gv::score = gv::GetPointsRequired();
    core.meterManager->UpdateMeter();
  } else {
    gv::score = c.score;
    core.GameEnd();
  }
  double now = 0;
  for (const Moment& moment : c.moments) {
    // Waits are differences: moments 2.05, 5.45 and 5.55 wait 2.05, 3.4 and 0.1 s. Seconds stops
    // on a whole frame and the next wait starts from there, so small overshoots add up; keep some
    // margin between a moment and the change it brackets.
    Seconds(moment.after - now);
    now = moment.after;
    EXPECT_EQ(ScreensUp(core), moment.screens) << moment.after << " s after";
  }
}

// The rows put the first screen 2 s after a crash and 1.5 s after a full meter. An offer left
// alone lasts 3.5 s, from 2 to 5.5, and the first level's celebration gives way at about 3.6 s.
// The case names become test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunTimeline,
    ::testing::Values(
        TimelineCase{"ACrashWithAnOfferLetRunOutGoesToTheCollect",
                     2,
                     10,
                     40,
                     false,
                     {{1.95, "play"}, {2.05, "offer"}, {5.45, "offer"}, {5.55, "collect"}}},
        TimelineCase{"ACrashWithoutCashGoesFromTheOfferToTheGameOverScreen",
                     2,
                     10,
                     0,
                     false,
                     {{2.05, "offer"}, {5.45, "offer"}, {5.55, "gameOver"}}},
        TimelineCase{
            "ACrashWithNoOfferGoesToTheCollectAtOnce", 2, 4, 40, false, {{1.95, "play"}, {2.05, "collect"}}},
        TimelineCase{"ACrashOnTheFirstLevelGoesToTheGameOverScreen",
                     0,
                     10,
                     0,
                     false,
                     {{1.95, "play"}, {2.05, "gameOver"}}},
        TimelineCase{"AFullMeterOnALaterLevelOpensTheCollect",
                     2,
                     0,
                     40,
                     true,
                     {{1.45, "play"}, {1.55, "collect"}, {6, "collect"}}},
        TimelineCase{"AFullFirstLevelCelebratesThenShowsTheGameOverScreen",
                     0,
                     0,
                     0,
                     true,
                     {{1.45, "play"}, {1.55, "levelOne"}, {3.55, "levelOne"}, {3.65, "gameOver"}}}),
    [](const auto& test) { return std::string(test.param.name); });

class RunAfterTheOffer : public testing_support::RunFixture {};

TEST_F(RunAfterTheOffer, AContinuedRunKeepsItsScoreAndSendsAgainASecondLater) {
  Core& core = Launch(testing_support::ReturningPlayer(2));
  core.carManager->ClearCars();
  gv::score = 10;
  core.GameEnd();
  Seconds(2.05);
  ASSERT_EQ(ScreensUp(core), "offer");
  // Taken once the offer is up, so vehicles sent before the crash do not count as sent by the
  // continue.
  const int sentBefore = core.carManager->stats.sent;
  BaseButton& heart = *core.ContinuePopup->Find(continue_screen::kHeartButton)->GetComponent<BaseButton>();
  core.ButtonClick(heart.myType, heart);
  // 0.95 s and then 0.1 s more bracket the one second between the press and the first vehicle
  // sent.
  Seconds(0.95);
  EXPECT_EQ(core.carManager->stats.sent, sentBefore) << "sent before a second";
  Seconds(0.1);
  EXPECT_GT(core.carManager->stats.sent, sentBefore);
  EXPECT_EQ(gv::score, 10);
  // By now about 4.05 s have passed since the press. The offer opened at about 2 s and would have
  // run out at 5.5 s, some 3.45 s after the press, so a timeout still pending would have shown its
  // screen.
  Seconds(3);
  EXPECT_EQ(ScreensUp(core), "play") << "the offer's timeout ran after the continue";
}

}  // namespace
