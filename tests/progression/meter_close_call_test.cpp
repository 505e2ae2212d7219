/*
 * Checks the text that flashes after a near miss, from the trigger through its delay, pop, hold
 * and fade. A flash begins 0.1 s after the last trigger, and its fade runs from 1.0 s to 1.2 s
 * into the flash. Further triggers, a crash, the end of the run or a completed level change that
 * course, and each test steps the clock to moments on either side of the expected change.
 */
#include <cmath>

#include "progression/meter_fixture.h"

namespace meter_test {
namespace {

class CloseCallTest : public MeterTest {
 protected:
  Txt& nice() const { return *meter->niceTxt; }
  bool Shown() const { return nice().gameObject().activeSelf(); }
  float Alpha() const { return nice().txt->color.a; }
};

TEST_F(CloseCallTest, ANearMissFlashesTheTextATenthOfASecondLaterThenFadesIt) {
  meter->TriggerCloseCall();
  RunFor(0.08);
  EXPECT_FALSE(Shown());
  RunFor(0.04);
  ASSERT_TRUE(Shown());
  const float degrees = nice().gameObject().transform().localRotation.DegreesZ();
  // The tilt is a whole number of degrees from -10 to 9; the extra hundredth allows for rounding
  // in the rotation.
  EXPECT_GE(degrees, -10.01f);
  EXPECT_LE(degrees, 9.01f);
  EXPECT_NEAR(degrees, std::round(degrees), 1e-3) << "whole degrees";
  RunFor(0.35);  // the 0.3 s pop is over
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(nice().gameObject().transform().localScale.x, 0.0092f);
  RunFor(0.7);  // about 1.07 s into the flash: fading
  EXPECT_LT(Alpha(), 1);
  EXPECT_GT(Alpha(), 0);
  RunFor(0.25);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_TRUE(Shown()) << "the text stays active, fully transparent";
}

TEST_F(CloseCallTest, NearMissesWithinATenthOfASecondGiveOneFlashAfterTheLast) {
  meter->TriggerCloseCall();
  RunFor(0.05);
  meter->TriggerCloseCall();
  // Only 0.08 s after the second trigger: a delay still counted from the first would have shown
  // the text by now.
  RunFor(0.08);  // 0.13 s after the first
  EXPECT_FALSE(Shown());
  RunFor(0.04);
  EXPECT_TRUE(Shown());
}

TEST_F(CloseCallTest, NoFlashOnceTheRunIsOverOrTheLevelComplete) {
  struct QuietCase {
    const char* why;
    bool runIsOver;
    bool levelIsComplete;
  };
  const QuietCase cases[] = {{"run over", true, false}, {"level complete", false, true}};
  for (const QuietCase& c : cases) {
    // Both flags are set in each case, so the first case's ended run does not silence the second.
    listener.runIsOver = c.runIsOver;
    gv::levelIsComplete = c.levelIsComplete;
    meter->TriggerCloseCall();
    RunFor(0.3);
    EXPECT_FALSE(Shown()) << c.why;
  }
}

TEST_F(CloseCallTest, ACrashCancelsAPendingFlash) {
  meter->TriggerCloseCall();
  RunFor(0.05);
  meter->KillCloseCall();
  RunFor(0.3);
  EXPECT_FALSE(Shown());
}

TEST_F(CloseCallTest, ACrashDuringAFlashHidesItAndStopsItsFade) {
  meter->TriggerCloseCall();
  RunFor(0.2);
  meter->KillCloseCall();
  // Taken right after the crash; the wait that follows runs past the time of the fade, so an
  // unchanged alpha shows that it was stopped.
  const float alpha = Alpha();
  RunFor(1.5);
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), alpha);
}

TEST_F(CloseCallTest, ANewFlashIsNotCutShortByTheFadeOfTheOneBefore) {
  meter->TriggerCloseCall();
  RunFor(0.8);  // the first flash is showing; its fade would run from 1.1 s to 1.3 s
  meter->TriggerCloseCall();
  RunFor(0.6);  // 1.4 s: the second flash, begun at 0.9 s, holds until 1.9 s
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace meter_test
