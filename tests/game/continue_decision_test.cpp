// Whether a crashed run is offered a continue: once a run, from a score of
// five, never on the first level, and only for a heart or a ready video.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/run_fixture.h"
#include "game/scene/continue_screen.h"
#include "platform/services/advertising.h"
#include "state/gv.h"

namespace {

using testing_support::Sent;
using testing_support::Shown;

// The fields from score to videoReady are the conditions, and the last two are the outcome. Levels
// count from 0, so level 0 is the first one, and heartButton is read only when a continue is
// offered.
struct DecisionCase {
  const char* name;
  int score;
  int level;
  bool usedAlready;
  int lives;
  bool videoReady;
  bool offered;
  bool heartButton;  // when offered
};

// Makes a failing case print its name instead of its raw bytes. The test library finds it through
// the type's namespace, so it has to stay beside DecisionCase.
void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.name; }

class ContinueDecision : public testing_support::RunFixture,
                         public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(ContinueDecision, OffersAContinueOnlyWhenEveryConditionHolds) {
  const DecisionCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(c.level, c.lives));
  // The conditions are set once the launch is done, so the values DecideContinue reads are the
  // row's and not those of the start-up.
  platform::advertising().SetHasVideos(c.videoReady);
  gv::score = c.score;
  core.hasUsedContinue = c.usedAlready;
  core.DecideContinue();
  EXPECT_EQ(Shown(core.ContinuePopup), c.offered);
  if (c.offered) {
    EXPECT_EQ(Shown(core.ContinuePopup->Find(continue_screen::kHeartButton)), c.heartButton);
    // The count is checked even when the heart button is hidden: with no hearts and a ready video
    // the text must read "x0".
    EXPECT_EQ(core.ContinuePopup->Find(continue_screen::kHeartTxtPath)->GetComponent<engine::Text>()->text,
              "x" + std::to_string(c.lives));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ContinueDecision,
    ::testing::Values(DecisionCase{"AHeartPaysWithoutAVideo", 5, 1, false, 1, false, true, true},
                      DecisionCase{"AVideoPaysWithoutHearts", 5, 1, false, 0, true, true, false},
                      DecisionCase{"BothOnALaterLevel", 120, 7, false, 3, true, true, true},
                      DecisionCase{"NotBelowAScoreOfFive", 4, 1, false, 1, true, false, false},
                      DecisionCase{"NeverOnTheFirstLevel", 50, 0, false, 1, true, false, false},
                      DecisionCase{"OnceARun", 50, 1, true, 1, true, false, false},
                      DecisionCase{"NotWithNeitherHeartNorVideo", 50, 1, false, 0, false, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

class DeclinedContinue : public testing_support::RunFixture {};

TEST_F(DeclinedContinue, ReportsTheFailAndOnTheFirstLevelItsScore) {
  struct Case {
    int level;
    int score;
    int cash;
    const char* fail;
    bool firstLevelEvent;
  };
  // Neither case qualifies for a continue, the first because of its level and the second because a
  // score of 3 is below five, so DecideContinue reports the fail at once. The last number in that
  // event is the cash collected, 25 in the second case; the score goes out only in the first
  // level's own event, as "FailLevelOne 7".
  for (const Case& c : {Case{0, 7, 0, "analytics: progression fail Level 0 0", true},
                        Case{4, 3, 25, "analytics: progression fail Level 4 25", false}}) {
    SCOPED_TRACE(c.level);
    Core& core = Launch(testing_support::ReturningPlayer(c.level));
    gv::score = c.score;
    gv::cashCollectedThisLevel = c.cash;
    core.DecideContinue();
    EXPECT_EQ(Sent(c.fail), 1);
    EXPECT_EQ(Sent("analytics: design FailLevelOne " + std::to_string(c.score)), c.firstLevelEvent ? 1 : 0);
    // Clears up by hand so that the second case launches afresh. The framework calls TearDown
    // again after the test, so the fixture's version has to allow being run with nothing left to
    // clear.
    TearDown();
  }
}

}  // namespace
