// The send chain as the game runs it: pool order, the ramp of speed and
// pace, forced pairs and their partners, and the easier traffic after a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "state/gv.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr double kFrame = 1.0 / 60;
// Absorbs the rounding in times that are compared as sums of frames.
constexpr double kTimeSlack = 1e-6;

// A gap measured in frames may run up to one frame past the pause asked for.
void ExpectGap(double gap, double low, double high, const std::string& what) {
  // A pause can run out between two frames and the send then waits for the next: 0.31 s is 18.6
  // frames, so the gap is seen as 19 frames, about 0.317 s.
  EXPECT_GE(gap, low - kTimeSlack) << what;
  EXPECT_LE(gap, high + kFrame + kTimeSlack) << what;
}

// Two lanes that a pair may use but whose vehicles never meet: "up" on the
// left, "right" starting to its right.
BoardSpec PairBoard() {
  BoardSpec spec;
  spec.forceCollision = true;
  spec.lanes = {UpLane(-1.5f), {"right", {-1, -5.5f}, {1, 0}, {3, -5.5f}}};
  spec.finish = [](BoardBase& b) {
    // Each lane names the other as its partner, so the pair is the same two lanes whichever is
    // drawn first.
    b.carSpawners[0]->collisionChoices = {b.carSpawners[1]};
    b.carSpawners[1]->collisionChoices = {b.carSpawners[0]};
  };
  return spec;
}

class SendChain : public TrafficGame {};

// The first send finds a ramp of 0, so the speed has no random part and can be compared exactly:
// 1.2 + 0.3 = 1.5.
TEST_F(SendChain, WithNoRampTheSpeedIsTheBasePlusTheLaneModifierAndThePauseThreeSeconds) {
  BoardSpec spec;
  spec.lanes = {UpLane(0)};
  spec.lanes[0].modifier = 0.3f;
  Start(spec);
  RunUntilSent(2);
  EXPECT_FLOAT_EQ(sends[0].speed, 1.2f + 0.3f);
  ExpectGap(sends[1].time - sends[0].time, 3, 3, "the first pause");
}

// The pool holds 25 vehicles used in turn, so index 25, the 26th send, is the first to reuse one.
// The loop shows that the first vehicle did not come round any earlier, and the position check
// that it was put back on its lane's start.
TEST_F(SendChain, TheTwentySixthSendTakesTheFirstPoolVehicleOffTheBoardAndBackToTheStart) {
  Start(ParallelBoard());
  RunUntilSent(26);
  ASSERT_EQ(manager().cars.size(), 25u);
  EXPECT_EQ(sends[25].car, sends[0].car);
  EXPECT_EQ(sends[25].car->carID, 0);
  for (std::size_t i = 1; i < 25; ++i) EXPECT_NE(sends[i].car, sends[0].car) << "send " << i + 1;
  const CarSpawn& start = *sends[25].lane;
  EXPECT_FLOAT_EQ(sends[25].at.x, start.transform().position().x);
  EXPECT_FLOAT_EQ(sends[25].at.y, start.transform().position().y);
}

// An override of -1 leaves the default step of 0.1; step is what the ramp should then gain per
// send up to the knee.
struct RampCase {
  const char* name;
  float sendSpeedOverride;
  float step;
};

void PrintTo(const RampCase& c, std::ostream* out) { *out << c.name; }

class Ramp : public SendChain, public ::testing::WithParamInterface<RampCase> {};

// Here before is the ramp a send finds, and rampAfter what it leaves for the next. The speed is
// drawn between half the ramp and the full ramp above 1.2: a ramp of 1 allows 1.7 to 2.2.
TEST_P(Ramp, GrowsByTheBoardsStepUpToOneAndAHalfThenByTwoHundredths) {
  BoardSpec spec = ParallelBoard();
  spec.sendSpeedOverride = GetParam().sendSpeedOverride;
  Start(spec);
  RunUntilSent(24);
  float before = 0;
  bool pastKnee = false;
  // Stops one short of the end, because each send is also compared with the time of the next.
  for (std::size_t i = 0; i + 1 < sends.size(); ++i) {
    const Send& send = sends[i];
    const std::string what = "send " + std::to_string(i + 1);
    EXPECT_GE(send.speed, 1.2f + 0.5f * before - 1e-5f) << what;
    EXPECT_LE(send.speed, 1.2f + before + 1e-5f) << what;
    // The knee is judged on the ramp before the send, and 1.5 itself is not past it. With steps of
    // 0.25 the ramp goes 1.25, 1.5, 1.75 and then 1.77.
    const float expectedStep = before > 1.5f ? 0.02f : GetParam().step;
    EXPECT_NEAR(send.rampAfter - before, expectedStep, 1e-5f) << what;
    // The pause lies between this and 3 s. The lower end falls with the square of the ramp: 2.5 s
    // at a ramp of 1, 1 s at 2, and never under 0.3 s.
    const double shortest = std::max(3.0 - before * 0.5 * before, 0.3);
    ExpectGap(sends[i + 1].time - send.time, shortest, 3, what + " to the next");
    pastKnee = pastKnee || before > 1.5f;
    before = send.rampAfter;
  }
  // Without this the test could pass with the small step never tried.
  EXPECT_TRUE(pastKnee) << "the run never got past the knee";
}

INSTANTIATE_TEST_SUITE_P(Steps, Ramp,
                         ::testing::Values(RampCase{"Default", -1, 0.1f}, RampCase{"Override", 0.25f, 0.25f}),
                         [](const auto& test) { return std::string(test.param.name); });

// Five sends cover a pair, one regular send and the next pair. They come at about 0, 0.02, 3 and 6
// s, with the fifth one frame after the fourth.
TEST_F(SendChain, AForcedPairIsTwoSendsOnCrossingLanesAndOnlyThePartnerMovesTheRamp) {
  Start(PairBoard());
  RunUntilSent(5, 10);
  EXPECT_FLOAT_EQ(sends[0].rampAfter, 0) << "the first of a pair leaves the ramp";
  EXPECT_FLOAT_EQ(sends[0].speed, 1.2f);
  EXPECT_NEAR(sends[1].time - sends[0].time, kFrame, kTimeSlack) << "the partner goes next frame";
  EXPECT_EQ(sends[1].lane, sends[0].lane->collisionChoices[0]) << "on the lane that crosses the first";
  EXPECT_FLOAT_EQ(sends[1].rampAfter, 0.1f);
  ExpectGap(sends[2].time - sends[1].time, 3, 3, "the partner schedules the next regular send");
  // This send finds the ramp at 0.1, left by the partner, so its speed is 1.2 plus 0.05 to 0.1.
  EXPECT_GE(sends[2].speed, 1.2f + 0.05f - 1e-5f);
  EXPECT_LE(sends[2].speed, 1.2f + 0.1f + 1e-5f);
  EXPECT_NEAR(sends[2].rampAfter, 0.2f, 1e-5f);
  // The allowance of 5 s has passed by the fourth send, which starts the next pair.
  EXPECT_GT(sends[3].time - sends[0].time, 5);
  EXPECT_NEAR(sends[4].time - sends[3].time, kFrame, kTimeSlack);
  // The fourth send is again the first of a pair, so it leaves the ramp at the 0.2 of the third.
  EXPECT_NEAR(sends[3].rampAfter, sends[2].rampAfter, 1e-6f);
}

TEST_F(SendChain, ABoardWithoutForcedPairsNeverSendsTwoInARow) {
  Start(ParallelBoard());
  RunUntilSent(8);
  // The seventh send finds a ramp of 0.6, so even the shortest pause before the eighth is 3 - 0.18
  // = 2.82 s. A partner would follow after one frame, far below 2.5.
  for (std::size_t i = 1; i < sends.size(); ++i) EXPECT_GT(sends[i].time - sends[i - 1].time, 2.5) << i;
}

// A regularPause of 4 also tells the test that the traffic is eased, and it then expects a ramp
// that stays at 0.
struct LossCase {
  const char* name;
  bool didLose;
  std::int64_t gameEasierOnLoss;
  std::int64_t crashLessOnLoss;
  double regularPause;      // between the pair and the next two regular sends
  std::size_t nextPairSend;  // the send that starts the second pair, counting from 1
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class AfterALoss : public SendChain, public ::testing::WithParamInterface<LossCase> {};

TEST_P(AfterALoss, PacesTheTrafficAndTheNextPair) {
  const LossCase& c = GetParam();
  StartOptions options;
  options.gameEasierOnLoss = c.gameEasierOnLoss;
  options.crashLessOnLoss = c.crashLessOnLoss;
  options.didLose = c.didLose;
  Start(PairBoard(), options);
  // One send more than the start of the second pair, so that its partner is recorded too.
  RunUntilSent(c.nextPairSend + 1, 20);
  const bool eased = c.regularPause == 4;
  // Eased traffic has no ramp and keeps exactly 4 s. Otherwise the small ramp shortens the pause a
  // little, at 0.2 to 2.98 s, which the 2.9 allows for.
  ExpectGap(sends[2].time - sends[1].time, eased ? 4 : 2.9, c.regularPause, "after the pair");
  ExpectGap(sends[3].time - sends[2].time, eased ? 4 : 2.9, c.regularPause, "the next");
  if (eased)
    for (const Send& send : sends) {
      EXPECT_FLOAT_EQ(send.rampAfter, 0) << "the ramp never leaves 0";
      EXPECT_FLOAT_EQ(send.speed, 1.2f);
    }
  // Turns the count from 1 into an index.
  const std::size_t pair = c.nextPairSend - 1;
  EXPECT_NEAR(sends[pair + 1].time - sends[pair].time, kFrame, kTimeSlack) << "the second pair";
  // Starts at 2 to leave out the first pair, whose two sends are a frame apart by design.
  for (std::size_t i = 2; i < pair; ++i) EXPECT_GT(sends[i + 1].time - sends[i].time, 2) << "no pair before";
}

// NoLoss has both switches on and must still run as usual: they take effect only together with
// didLose. The other two cases turn on one switch each, which keeps the longer pause and the
// longer allowance apart.
INSTANTIATE_TEST_SUITE_P(Switches, AfterALoss,
                         ::testing::Values(
                             // The allowance of 5 s is over by the fourth send at about 6 s.
                             LossCase{"NoLoss", false, 1, 1, 3, 4},
                             // 4 s apart: the fourth send at 8 s is past the allowance.
                             LossCase{"Easier", true, 1, 0, 4, 4},
                             // An allowance of 10 s lets the sends at about 6 s and 9 s go alone.
                             LossCase{"CrashLess", true, 0, 1, 3, 6}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SendChain, ALanePickedTwiceInARowGivesWayToItsAlternative) {
  BoardSpec spec;
  spec.lanes = {UpLane(-1), UpLane(1, "up2")};
  // The alternative is linked before the second lane is removed from the list. From then on that
  // lane can be reached through oppositeChoices but not drawn. Its velocity modifier goes too,
  // which keeps the two lists the same length.
  spec.finish = [](BoardBase& b) {
    b.carSpawners[0]->oppositeChoices = {b.carSpawners[1]};
    b.carSpawners.pop_back();  // only the first is ever drawn
    b.velocityModifiers.pop_back();
  };
  Start(spec);
  RunUntilSent(4);
  // The alternative counts as the last lane used, so the next draw of "up" is no repeat and is
  // sent: the lanes alternate.
  for (std::size_t i = 0; i < sends.size(); ++i)
    EXPECT_EQ(sends[i].lane->direction, i % 2 == 0 ? "up" : "up2") << "send " << i + 1;
}

struct FirstPlayCase {
  const char* name;
  std::int64_t levelOneClose;
  const char* secondLane;
  double secondAfter;
};

void PrintTo(const FirstPlayCase& c, std::ostream* out) { *out << c.name; }

class FirstPlay : public SendChain, public ::testing::WithParamInterface<FirstPlayCase> {};

// Runs for a fixed 10 s and does not wait for a number of sends, because a third send must be seen
// not to come.
TEST_P(FirstPlay, SendsTheTwoTutorialVehiclesAndStops) {
  const FirstPlayCase& c = GetParam();
  BoardSpec spec;
  spec.forceCollision = true;
  spec.lanes = {UpLane(-2), {"right", {-1, -5.5f}, {1, 0}, {3, -5.5f}}, {"left", {6, 5}, {-1, 0}, {-3, 5}}};
  spec.finish = [](BoardBase& b) { b.carSpawners[0]->collisionChoices = {b.carSpawners[1]}; };
  StartOptions options;
  options.record = [](SaveData& r) { r.firstOpen = true; };
  options.activeLevel = 0;
  options.levelOneClose = c.levelOneClose;
  Start(spec, options);
  RunFor(10);
  ASSERT_EQ(sends.size(), 2u) << "the tutorial restarts the chain itself";
  EXPECT_EQ(sends[0].car->randomChoice, 1);
  EXPECT_EQ(sends[0].lane, &lane(0));
  EXPECT_EQ(sends[1].car->randomChoice, 0);
  EXPECT_EQ(sends[1].lane->direction, c.secondLane);
  // A pause of 0 still takes one frame, so the lower bound is never less than that. The third-lane
  // case must therefore be one frame apart, the close one between 0.6 s and a frame more.
  ExpectGap(sends[1].time - sends[0].time, std::max(c.secondAfter, kFrame), c.secondAfter, "the second");
  EXPECT_EQ(manager().tutorialCarState, -1);
}

INSTANTIATE_TEST_SUITE_P(CloseCalls, FirstPlay,
                         ::testing::Values(FirstPlayCase{"ThirdLane", 0, "left", 0},
                                           // The close call fixes the partner: "up" then "right" is 0.6 s.
                                           FirstPlayCase{"ClosePartner", 1, "right", 0.6}),
                         [](const auto& test) { return std::string(test.param.name); });

// Owning just type 0 keeps type 3 out of the random draw, so a 3 can come from the forced type
// alone. It is set once Start has returned, the second send carries it, and it must then be back
// at -1.
TEST_F(SendChain, AForcedTypeIsSentOnceAndThenTypesAreRandomAgain) {
  Start(ParallelBoard(), {.record = [](SaveData& r) { r.carsOwned = {0}; }});
  gv::forcedCar = 3;
  RunUntilSent(3);
  EXPECT_EQ(sends[1].car->randomChoice, 3);
  EXPECT_EQ(gv::forcedCar, -1);
  EXPECT_NE(sends[2].car->randomChoice, 3) << "owned: type 0 and the two specials";
}

}  // namespace
}  // namespace traffic_test
