/*
 * Checks how the star meter turns score into a filled bar, and what happens when the score reaches
 * the level's goal. A refresh sets the bar, colours and numbers; at the goal it also marks the
 * level complete, tells the listener and starts three timed bursts. The completion flag outlives a
 * refresh and keeps a later one from announcing the goal again, so tests that try several scores
 * clear it in between. A lost run lowers the goal, and a replay leaves completion out.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "progression/meter_fixture.h"

namespace meter_test {
namespace {

const engine::Color kGreen = Util::GetColor("4ACB1D", 1);
const engine::Color kGrey = Util::GetColor("67696A", 1);
const engine::Color kGold = Util::GetColor("FFE719", 1);
const engine::Color kWhite = Util::GetColor("FFFFFF", 1);

TEST_F(MeterTest, TheBarIsTheShareOfTheGoalAndNeverMoreThanFull) {
  struct FillCase {
    int score;
    float fill;
    engine::Color circle, number;
  };
  const FillCase cases[] = {
      {0, 0, kGrey, kWhite},       // 0 / 20
      {5, 0.25f, kGrey, kWhite},   // 5 / 20
      {19, 0.95f, kGrey, kWhite},  // 19 / 20
      {20, 1, kGreen, kGold},      // the goal
      {35, 1, kGreen, kGold},      // past the goal: still full
  };
  for (const FillCase& c : cases) {
    // Cleared so that each score is judged as in a level still being played, whatever the case
    // before it did.
    gv::levelIsComplete = false;
    Score(c.score);
    EXPECT_FLOAT_EQ(Fill(), c.fill) << "score " << c.score;
    EXPECT_EQ(meter->EndCircle->_img->color, c.circle) << "score " << c.score;
    EXPECT_EQ(TextColour(*meter->endTxt), c.number) << "score " << c.score;
    EXPECT_EQ(meter->meterScore->text(), std::to_string(c.score));
  }
  EXPECT_EQ(meter->startTxt->text(), "4");  // level index 3 + 1
  EXPECT_EQ(meter->endTxt->text(), "5");
}

TEST_F(MeterTest, ReachingTheGoalCompletesTheLevelAndTellsTheListenerOnce) {
  engine::log::Capture capture;
  Score(kGoal - 1);
  // Longer than the whole burst sequence, so a burst wrongly scheduled one point short of the goal
  // would have been counted.
  RunFor(3);
  EXPECT_FALSE(gv::levelIsComplete);
  EXPECT_EQ(listener.goalsReached, 0);
  EXPECT_EQ(capture.Count("haptic:"), 0);
  Score(kGoal);
  EXPECT_TRUE(gv::levelIsComplete);
  EXPECT_EQ(listener.goalsReached, 1);

  // The count of three haptics below shows that this second refresh does not start the bursts
  // again.
  Score(kGoal + 5);  // a refresh past the goal before the next run starts
  RunFor(3);
  EXPECT_EQ(listener.goalsReached, 1);
  EXPECT_EQ(capture.Count("haptic: light impact"), 3);
}

// The bursts go left, right, middle: popper0, then popper2, then popper1.
TEST_F(MeterTest, TheThreeBurstsFollowTheGoalAtThreeFourAndFiveTenthsOfASecond) {
  engine::log::Capture capture;
  Score(kGoal);
  struct Check {
    double secondsMore;
    int bursts;
    bool left, middle, right;  // popper0, popper1, popper2 bursting
  };
  // The checks fall at about 0.25, 0.35, 0.45 and 0.55 s, midway between bursts, so the length of
  // a single engine step can't tip the result. Earlier poppers are still playing when later ones
  // start.
  for (const Check& check : {Check{0.25, 0, false, false, false}, Check{0.1, 1, true, false, false},
                             Check{0.1, 2, true, false, true}, Check{0.1, 3, true, true, true}}) {
    RunFor(check.secondsMore);
    SCOPED_TRACE(engine.clock().time);
    EXPECT_EQ(capture.Count("haptic: light impact"), check.bursts);
    EXPECT_EQ(meter->popper0->isPlaying(), check.left);
    EXPECT_EQ(meter->popper1->isPlaying(), check.middle);
    EXPECT_EQ(meter->popper2->isPlaying(), check.right);
  }
}

TEST_F(MeterTest, AfterALossTheMeterCompletesAtTheCutGoal) {
  gv::didLose = true;
  gv::game_easier_on_loss = 1;
  struct CutCase {
    int boardID;
    int score;
    bool complete;
  };
  // Level index 3 (20 points): 20 × 0.8f → 16 on an ordinary board, 20 × 0.6f → 12 on board 16.
  const CutCase cases[] = {{1, 15, false}, {1, 16, true}, {16, 11, false}, {16, 12, true}};
  for (const CutCase& c : cases) {
    // Without this, the completion at 16 points would carry over into the case of 11 points, which
    // expects none.
    gv::levelIsComplete = false;
    gv::activeBoardID = c.boardID;
    Score(c.score);
    EXPECT_EQ(gv::levelIsComplete, c.complete) << "score " << c.score << " on board " << c.boardID;
  }
}

TEST_F(MeterTest, AReplayFromLevelSelectShowsOnlyTheCounterAndNeverCompletes) {
  engine::log::Capture capture;
  // Empties the bar first, so the fill of 0 checked below shows that a score of 500 left it alone.
  meter->ResetMeter();
  gv::levelSelectActive = 16;
  Score(500);
  EXPECT_FALSE(meter->meterFill->activeSelf());
  EXPECT_TRUE(meter->meterCount->activeSelf());
  EXPECT_EQ(meter->meterScore->text(), "500");
  EXPECT_FLOAT_EQ(Fill(), 0);
  RunFor(2);
  EXPECT_FALSE(gv::levelIsComplete);
  EXPECT_EQ(capture.Count("level complete"), 0);

  // Back in regular play, the next refresh swaps the bar in and the counter out.
  gv::levelSelectActive = -1;
  Score(0);
  EXPECT_TRUE(meter->meterFill->activeSelf());
  EXPECT_FALSE(meter->meterCount->activeSelf());
}

}  // namespace
}  // namespace meter_test
