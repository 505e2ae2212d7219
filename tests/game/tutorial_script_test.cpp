// The first play's script as a player meets it: vehicle taps at given game
// times, and where the tutorial stands after them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/scene/overlay_screen.h"
#include "game/scene/tutorial_screen.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "support/game_launch.h"
#include "support/started_game.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::StartedGame;

// What the player does next: wait until the game time reaches `at` (or, with
// a crossing count, until that many vehicles crossed and then `at` more
// seconds), then tap pool vehicle `vehicle` (-1: none).
struct Step {
  // For example, {3.5, 0} taps vehicle 0 at 3.5 s after the start, while {2.1, -1, 1} waits for
  // one crossing and 2.1 s more and taps nothing.
  double at;
  int vehicle = -1;
  int afterCrossings = -1;
};

struct ScriptCase {
  const char* name;
  std::vector<Step> steps;
  // A double, because 1.5 is a stage of its own: the first vehicle has been tapped and the second
  // panel has not come yet.
  double state;
  // Which of the three panels shows at the end.
  bool panels[3];
  bool meterShown;
};

// Play turns each step into a wait and, if asked, a tap. The waits run real frames of the engine,
// so timers and traffic advance as in a game, and start_ holds the clock time that the steps count
// from.
class TutorialScript : public StartedGame, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  // Runs whole frames, so it may end up to one frame late. A time of zero or less steps nothing.
  void StepFor(double seconds) {
    const double end = engine_->clock().time + seconds;
    while (engine_->clock().time < end) engine_->Step({});
  }
  // Gives up after 1800 frames, which is 30 s at 60 frames a second, so a vehicle that never
  // crosses fails the test instead of hanging it.
  void StepUntilCrossings(int crossings) {
    for (int frame = 0; frame < 60 * 30 && core_->carManager->stats.crossings < crossings; ++frame)
      engine_->Step({});
    ASSERT_GE(core_->carManager->stats.crossings, crossings) << "the tutorial's vehicle never crossed";
  }
  // Goes through ButtonClick with the vehicle's own button, so the tutorial's rules decide what
  // the tap does. The index must be valid; Play filters out -1.
  void Tap(int vehicle) {
    Car& car = *core_->carManager->cars[static_cast<std::size_t>(vehicle)];
    core_->ButtonClick("car", *car.gameObject().GetComponent<BaseButton>());
  }
  // Times count from the controller's start, the first Play of a launch.
  void Play(const std::vector<Step>& steps) {
    // Set once, so a second Play goes on along the same time line: after a step at 2.4, one at 3.5
    // waits only 1.1 s more.
    if (start_ < 0) start_ = engine_->clock().time;
    for (const Step& step : steps) {
      if (step.afterCrossings >= 0) {
        StepUntilCrossings(step.afterCrossings);
        StepFor(step.at);
      } else {
        // Waits for what is left until the step's time. If that time has passed, the result is
        // negative and the tap follows at once.
        StepFor(start_ + step.at - engine_->clock().time);
      }
      if (step.vehicle >= 0) Tap(step.vehicle);
    }
  }
  // Starts a new engine over the same data folder, so only what was saved carries over. The old
  // core dies with its engine, so core_ is fetched again, and may be null. start_ goes back to -1
  // so that the next Play counts from the new clock.
  void Relaunch() {
    engine_.reset();
    engine_ = testing_support::LaunchGame(data_.path());
    core_ = testing_support::StepUntilTheGameStarts(*engine_);
    start_ = -1;
  }
  double start_ = -1;
  // The flag is also set when the script stops a vehicle, not just by a player's tap.
  bool Braked(int vehicle) const { return core_->carManager->cars[static_cast<std::size_t>(vehicle)]->wasTapped; }
};

// The tutorial starts 2.3 s into the game, its hand 1 s after each of the first two panels.
const ScriptCase kScripts[] = {
    {"TapsBeforeItStartsDoNothing", {{1.0, 0}, {2.0, 1}}, 0, {false, false, false}, false},
    {"ItStopsBothVehiclesAndAsksForTheFirst", {{2.4}}, 1, {true, false, false}, false},
    {"TheSecondVehicleTappedChangesNothing", {{3.5, 1}}, 1, {true, false, false}, false},
    {"TheFirstTappedLetsTheSecondGo", {{3.5, 0}}, 1.5, {false, false, false}, true},
    {"TapsWhileTheSecondDrivesChangeNothing", {{3.5, 0}, {3.8, 0}, {4.0, 1}}, 1.5, {false, false, false}, true},
    {"TheSecondsCrossingBringsTheSecondPanel2sLater", {{3.5, 0}, {2.1, -1, 1}}, 2, {false, true, false}, true},
    {"NotYet2sAfterTheCrossing", {{3.5, 0}, {1.8, -1, 1}}, 1.5, {false, false, false}, true},
    {"TheTapOnTheSecondPanelLetsTheFirstGo", {{3.5, 0}, {2.5, 0, 1}}, 2, {false, false, false}, true},
    {"TheFirstsCrossingBringsTheLastPanel", {{3.5, 0}, {2.5, 0, 1}, {1.6, -1, 2}}, 3, {false, false, true}, true},
    {"TapsOnTheLastPanelChangeNothing", {{3.5, 0}, {2.5, 0, 1}, {1.6, 1, 2}}, 3, {false, false, true}, true},
};

// Take the steps {3.5, 0}, {2.5, 0, 1}: vehicle 0 is tapped at 3.5 s, the other vehicle crosses,
// the second panel comes 2 s later, and half a second after that vehicle 0 is tapped again. The
// state stays at 2 with no panel showing, until that vehicle crosses too.
TEST_P(TutorialScript, TapsAndTimesLeadThroughThePanels) {
  const ScriptCase& c = GetParam();
  Play(c.steps);
  EXPECT_EQ(core_->tutorialState, c.state);
  const engine::GameObject* panels[] = {core_->tutorial0, core_->tutorial1, core_->tutorial2};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panels[i]->activeSelf(), c.panels[i]) << "panel " << i;
  EXPECT_EQ(core_->meterManager->starMeter->activeSelf(), c.meterShown);
  EXPECT_TRUE(pd::saveData().firstOpen) << "the first play is done only at the end";
}

INSTANTIATE_TEST_SUITE_P(Taps, TutorialScript, ::testing::ValuesIn(kScripts),
                         [](const auto& row) { return std::string(row.param.name); });

using TutorialEnd = TutorialScript;

TEST_F(TutorialEnd, TheScriptBrakesOnlyWhereItSays) {
  Play({{2.4}});
  EXPECT_TRUE(Braked(0));
  EXPECT_TRUE(Braked(1));
  // The step at 3.6 taps nothing; it gives the tap before it a tenth of a second to take effect.
  Play({{3.5, 0}, {3.6}});
  EXPECT_TRUE(Braked(0));
  EXPECT_FALSE(Braked(1)) << "the tap on the first let the second go";
  EXPECT_EQ(core_->carManager->stats.sent, 2) << "the tutorial's two vehicles only";
}

TEST_F(TutorialEnd, FireworksAndTheLastButtonHandOverToPlay) {
  Play({{3.5, 0}, {2.5, 0, 1}, {1.6, -1, 2}});
  ASSERT_EQ(core_->tutorialState, 3);
  // The fireworks are looked up from the panel's parent, not from the panel itself.
  for (const std::string_view name : tutorial_screen::kFireworks)
    EXPECT_TRUE(core_->tutorial2->parent()->Find(name)->GetComponent<engine::ParticleSystem>()->isPlaying()) << name;
  // Counted before the button is pressed, so the vehicle that follows shows as exactly one more.
  const int sent = core_->carManager->stats.sent;
  core_->ButtonClick("tutorialDone", *core_->tutorial2->Find(tutorial_screen::kDoneButton)->GetComponent<BaseButton>());
  EXPECT_EQ(core_->tutorialState, 4);
  EXPECT_FALSE(core_->tutorial2->activeSelf());
  EXPECT_TRUE(core_->MaxOverlay->Find(overlay_screen::kQuestionButton)->activeSelf());
  EXPECT_EQ(core_->carManager->AllowCollisionTime, 6);
  StepFor(1.1);
  EXPECT_EQ(core_->carManager->stats.sent, sent + 1) << "the traffic comes back a second later";

  SaveData written;
  // A fresh record is bound before loading, so firstOpen comes from the file and not from the
  // running game's memory.
  pd::Bind(&written);
  DataManager::Load();
  EXPECT_FALSE(written.firstOpen);
  Relaunch();
  ASSERT_NE(core_, nullptr);
  EXPECT_EQ(core_->tutorialState, 4) << "a later launch goes straight to play";
  EXPECT_TRUE(core_->MaxOverlay->Find(overlay_screen::kQuestionButton)->activeSelf());
}

// The steps reach the second panel and no further. Progress inside the tutorial is not kept, so
// the next launch starts from state 0 and its panels come at the usual times again.
TEST_F(TutorialEnd, ALaunchThatEndsMidwayStartsItAgain) {
  Play({{3.5, 0}, {2.1, -1, 1}});
  ASSERT_EQ(core_->tutorialState, 2);
  Relaunch();
  ASSERT_NE(core_, nullptr);
  EXPECT_EQ(core_->tutorialState, 0);
  Play({{2.4}});
  EXPECT_EQ(core_->tutorialState, 1);
}

TEST_F(TutorialEnd, HelpIsLockedUntilTheEndAndClosingItOnTheFirstPlayStartsTheTraffic) {
  Play({{2.4}});
  // ButtonClick needs some button; for these two actions the name passed with it is what counts.
  BaseButton& any = *core_->tutorial2->Find(tutorial_screen::kDoneButton)->GetComponent<BaseButton>();
  core_->ButtonClick("helpBtn", any);
  EXPECT_FALSE(core_->HelpPopup->activeSelf()) << "the help waits for the tutorial's end";
  // Opens the help directly, past the lock that the button has just met. The game's time stands
  // still while it is open.
  core_->ToggleHelp();
  EXPECT_EQ(engine_->clock().timeScale, 0);
  const int sent = core_->carManager->stats.sent;
  core_->ButtonClick("closeHelp", any);
  EXPECT_EQ(engine_->clock().timeScale, 1);
  // Closing the help marks the first play as done, just as the tutorial's last button does.
  EXPECT_FALSE(pd::saveData().firstOpen);
  // The traffic starts after a second; the extra tenth leaves room for the frame it falls in.
  StepFor(1.1);
  EXPECT_EQ(core_->carManager->stats.sent, sent + 1);
}

}  // namespace
