/*
 * Checks the cash text of the star meter: its wording, the pop it makes when cash comes in, and
 * its state after a reset. Each test sets score and cash through the fixture's Score, which
 * refreshes the meter, then advances the engine's clock and reads the text's scale and colour. The
 * pop runs on that clock, so nothing moves until RunFor is called.
 */
#include <string>

#include "progression/meter_fixture.h"

namespace meter_test {
namespace {

constexpr float kRestScale = 0.0092f;

TEST_F(MeterTest, TheCashTextShowsTheLevelsCashWithADollarSign) {
  for (const int cash : {0, 7, 1234}) {
    Score(0, cash);
    EXPECT_EQ(meter->cashScoreTxt->text(), std::string("$").append(std::to_string(cash)));
  }
}

TEST_F(MeterTest, NewCashPopsTheTextFromLargeAndClearToItsSizeInFourTenthsOfASecond) {
  Score(3, 3);
  Txt& cash = *meter->cashScoreTxt;
  EXPECT_FLOAT_EQ(TextScale(cash), 0.02f);
  EXPECT_FLOAT_EQ(TextColour(cash).a, 0);
  // Halfway through the 0.4 s; the second wait brings the total to 0.45 s, just past the end.
  RunFor(0.2);
  EXPECT_GT(TextScale(cash), kRestScale);
  EXPECT_LT(TextColour(cash).a, 0.5f) << "ease-in: slower at the start";
  RunFor(0.25);
  EXPECT_FLOAT_EQ(TextScale(cash), kRestScale);
  EXPECT_EQ(TextColour(cash), Util::GetColor("FFF336", 1));
}

TEST_F(MeterTest, TheCashTextChangesWithoutAPopWhenThereIsNothingToCelebrate) {
  struct QuietCase {
    const char* why;
    int level;
    int cash;
    bool gameOverShown;
  };
  const QuietCase cases[] = {
      {"first level", 0, 5, false},
      {"game-over screen up", kLevel, 5, true},
      {"no cash yet", kLevel, 0, false},
  };
  for (const QuietCase& c : cases) {
    record.activeLevel = c.level;
    listener.gameOverShown = c.gameOverShown;
    // Makes the text transparent again, so a pop in any case would show as a rise in alpha.
    meter->ResetMeter();
    Score(1, c.cash);
    RunFor(0.5);
    Txt& cash = *meter->cashScoreTxt;
    EXPECT_EQ(cash.text(), std::string("$").append(std::to_string(c.cash))) << c.why;
    EXPECT_FLOAT_EQ(TextScale(cash), kRestScale) << c.why;
    EXPECT_FLOAT_EQ(TextColour(cash).a, 0) << c.why << ": the reset's transparency stays";
  }
}

TEST_F(MeterTest, AResetEmptiesTheBarAndHidesTheCash) {
  Score(10, 10);
  RunFor(0.5);
  meter->ResetMeter();
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_EQ(TextColour(*meter->cashScoreTxt), Util::GetColor("FFF336", 0));
}

}  // namespace
}  // namespace meter_test
