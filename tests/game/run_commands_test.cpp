// Every command of the continue offer, the collect, the game-over screen,
// the help popup and the "enjoying" question, each pressed where it is
// offered and followed to what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/results/game_over.h"
#include "game/results/tolls_popup.h"
#include "game/run_fixture.h"
#include "platform/services/advertising.h"
#include "services/is.h"
#include "state/gv.h"
#include "traffic/car_manager.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::Sent;
using testing_support::Shown;

// Both halves are needed: a video on screen alone does not tell which reward it was asked for, and
// rewardType alone does not tell that a video is playing.
bool VideoAskedFor(const Core& core, const char* type) {
  return platform::advertising().videoShowing() && core.ISRef->rewardType == type;
}

// Ends a run with 10 points and 30 cash and opens the offer directly, without waiting for it.
// While the offer is up, ShowCollectDelayed is scheduled, so a command that accepts it has to
// cancel that call.
void OfferContinue(Core& core) {
  gv::score = 10;
  gv::cashCollectedThisLevel = 30;
  core.GameEnd();
  core.ShowContinue();
}

// Opens the collect by calling the scheduled method itself, so no time has to pass.
void OpenCollect(Core& core) {
  gv::cashCollectedThisLevel = 30;
  core.ShowCollectDelayed();
}

// One command pressed in one situation. arrange sets the game up, reached checks the state
// straight after the press, with no frame in between, and haptic says whether the press is to be
// felt. In this table, commands that are turned away give no haptic.
struct CommandCase {
  const char* name;
  const char* type;
  int level;
  void (*arrange)(Core& core);
  bool (*reached)(const Core& core);
  bool haptic;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

const CommandCase kCommands[] = {
    {"HeartContinueSpendsAHeartAndResumesTheRun", "heartContinue", 3, OfferContinue,
     [](const Core& core) {
       // The player starts with 2 hearts, so one is left after the press. The scheduled collect
       // must be gone as well, or it would open over the resumed run. The use is sent as two
       // events, one plain and one ending in 3.
       return core.saveData.lives == 1 && !Shown(core.ContinuePopup) && core.hasUsedContinue &&
              !core.gameIsOver && gv::score == 10 && !core.IsInvoking<&Core::ShowCollectDelayed>() &&
              Sent("analytics: design UsedHeart") == 1 && Sent("analytics: design UsedHeart 3") == 1;
     },
     true},
    {"ContinueShowsTheContinueVideo", "continue", 3, OfferContinue,
     [](const Core& core) {
       // The offer closes and the collect is cancelled as soon as the video starts, so the collect
       // cannot open behind it.
       return VideoAskedFor(core, "continue") && !Shown(core.ContinuePopup) &&
              !core.IsInvoking<&Core::ShowCollectDelayed>();
     },
     true},
    {"ContinueWithoutAVideoDoesNothing", "continue", 3,
     [](Core& core) {
       // Videos are taken away before the offer opens, so it is without one from the start.
       platform::advertising().SetHasVideos(false);
       OfferContinue(core);
     },
     [](const Core& core) {
       // The press changes nothing: the offer stays open and the collect stays scheduled, so the
       // player still moves on when that call comes.
       return Shown(core.ContinuePopup) && core.IsInvoking<&Core::ShowCollectDelayed>() &&
              !platform::advertising().videoShowing();
     },
     false},
    {"X1CollectClosesThePanelForTheGameOverScreen", "x1Collect", 3, OpenCollect,
     [](const Core& core) { return !Shown(core.completePopup) && Shown(core.gameOver); }, true},
    {"X2CollectClosesThePanelForTheDoublingVideo", "x2Collect", 3, OpenCollect,
     [](const Core& core) { return !Shown(core.completePopup) && VideoAskedFor(core, "x2"); }, true},
    {"RewardGameOverShowsTheFiveMinuteVideo", "rewardGameOver", 3, [](Core& core) { core.ShowGameOver(); },
     [](const Core& core) { return VideoAskedFor(core, "5min"); }, true},
    {"NoThanksShowsTheGameOverScreen", "noThanks", 3, OpenCollect,
     [](const Core& core) { return Shown(core.gameOver); }, false},
    {"RetryStartsTheNextRun", "retry", 3,
     [](Core& core) {
       // Any value other than -1 would do; it proves that the retry resets the field and did not
       // just find it at -1.
       gv::levelSelectActive = 10;
       core.ShowGameOver();
     },
     [](const Core& core) {
       // A run has truly begun only when cars are being sent again, so the schedule of SendCar is
       // checked along with the closed screen.
       return !Shown(core.gameOver) && !core.gameIsOver && gv::levelSelectActive == -1 &&
              core.carManager->IsInvoking<&CarManager::SendCar>();
     },
     true},
    {"RetryWaitsWhileTheGarageHintRuns", "retry", 3,
     [](Core& core) {
       core.ShowGameOver();
       // Set by hand after the screen is open. While the flag is true a retry is ignored, which
       // keeps the game-over screen up and gives no haptic.
       core.gameOverRef->CarsTutorialRunning = true;
     },
     [](const Core& core) { return Shown(core.gameOver); }, false},
    {"RetryOnTheSecondLevelShowsTheTollsFirst", "retry", 1, [](Core& core) { core.ShowGameOver(); },
     [](const Core& core) { return Shown(core.tollsPopup) && !Shown(core.gameOver) && core.gameIsOver; },
     true},
    {"TollsContinueStartsTheRun", "tollsContinue", 1,
     [](Core& core) {
       // Takes the same way as the case above, with PostRetry in place of the button, to have the
       // popup open before the press.
       core.ShowGameOver();
       core.PostRetry();
     },
     [](const Core& core) { return !Shown(core.tollsPopup) && !Shown(core.gameOver) && !core.gameIsOver; },
     true},
    {"HelpBtnOpensTheHelpAndStopsTheClock", "helpBtn", 3, [](Core&) {},
     [](const Core& core) {
       // A time scale of 0 halts the game's clock while the help is open; closeHelp has to bring
       // it back to 1.
       return Shown(core.HelpPopup) && !Shown(core.MaxOverlay) && core.engine().clock().timeScale == 0 &&
              Sent("analytics: design HelpPushed") == 1;
     },
     true},
    {"HelpBtnWaitsForTheTutorialsEnd", "helpBtn", 3, [](Core& core) { core.tutorialState = 3; },
     [](const Core& core) { return !Shown(core.HelpPopup) && core.engine().clock().timeScale == 1; }, false},
    {"CloseHelpClosesItAndStartsTheClock", "closeHelp", 3, [](Core& core) { core.ToggleHelp(); },
     [](const Core& core) {
       return !Shown(core.HelpPopup) && Shown(core.MaxOverlay) && core.engine().clock().timeScale == 1;
     },
     true},
    {"EnjoyingYesKeepsTheYes", "enjoyingYes", 3, [](Core& core) { core.OpenEnjoying(); },
     [](const Core& core) {
       // The answer is kept as 1 for yes and 0 for no, apart from the -1 of a question not yet
       // answered.
       return core.saveData.didEnjoy == 1 && !Shown(core.EnjoyingPopup) && Shown(core.MaxOverlay) &&
              Sent("analytics: design EnjoyingYes") == 1;
     },
     true},
    {"EnjoyingNoKeepsTheNo", "enjoyingNo", 3, [](Core& core) { core.OpenEnjoying(); },
     [](const Core& core) {
       return core.saveData.didEnjoy == 0 && !Shown(core.EnjoyingPopup) && Shown(core.MaxOverlay) &&
              Sent("analytics: design EnjoyingNo") == 1;
     },
     true},
};

class RunCommand : public testing_support::RunFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(RunCommand, ReachesItsEffect) {
  const CommandCase& c = GetParam();
  // Two hearts for every case, so that heartContinue has one to spend and one left to count.
  SaveData record = testing_support::ReturningPlayer(c.level, 2);
  Core& core = Launch(record);
  c.arrange(core);
  // The capture begins after arrange, so haptics from setting up the situation are not counted and
  // only the press itself is.
  engine::log::Capture log;
  PressCommand(core, c.type);
  EXPECT_TRUE(c.reached(core));
  EXPECT_EQ(log.Count("haptic: selection"), c.haptic ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, RunCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& test) { return std::string(test.param.name); });

class RunControls : public testing_support::RunFixture {};

// "noThanks" and "rewardGameOver" are carried by no control of this scene.
TEST_F(RunControls, EachCommandThatTheScreensOfferHasAControlThatReportsIt) {
  Launch(testing_support::ReturningPlayer(3));
  // Collects the buttons below every root of the scene. Most of the screens are closed at this
  // point, so the search has to take in inactive objects too, which the true asks for.
  std::vector<BaseButton*> buttons;
  for (const engine::GameObject* root : engine_->scene().roots())
    root->GetComponentsInChildren(buttons, true);
  // The commands are compared as text with each button's myType, so a renamed command or a button
  // lost from the scene shows up here. Each missing one is reported by name, and the loop goes on
  // to the rest.
  for (const char* type : {"heartContinue", "continue", "x1Collect", "x2Collect", "retry", "tollsContinue",
                           "helpBtn", "closeHelp", "enjoyingYes", "enjoyingNo"})
    EXPECT_TRUE(
        std::ranges::any_of(buttons, [type](const BaseButton* button) { return button->myType == type; }))
        << "no control reports " << type;
}

}  // namespace
