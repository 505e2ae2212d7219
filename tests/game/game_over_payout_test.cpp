// The game-over screen's payout: the level's cash goes into gold once (twice
// or four times after a doubling video, with a jackpot line), the purse counts
// up with ticks, and the screen shows what the player has: purse or logo,
// hearts, the best vehicle, the garage badge and its hint.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/result_fixture.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"

namespace {

using testing_support::Shown;

// Level index 4 lies past index 2, where the third level marks the cash as shown, so the level
// itself brings no introduction into the figures.
constexpr int kLevel = 4;

// A player who has met the cash and opened the garage: no hint, no top-up.
SaveData GarageRegular(std::int64_t gold) {
  SaveData record = testing_support::ReturningPlayer(kLevel);
  // Both fields are needed: with the flag set but the onboarding still at 0, a payout of 4 comes
  // out as 14, and the expected sums below would shift.
  record.hasShownTolls = true;
  record.tollsOnboarding = 2;
  record.gold = gold;
  return record;
}

// Adds the payout step to the result fixture. A test has to call Launch first, because Pay works
// through core_, and then moves time on itself to see the count.
class GameOverScreen : public testing_support::ResultFixture {
 protected:
  // Starts the payout directly through FireCashReward and returns at once. At that point no gold
  // has been paid, so a caller can check the screen as it stands before the count.
  GameOver& Pay(int cash, bool doubled = false, bool quadrupled = false) {
    // All three globals are written on each call, so the default arguments also clear a doubling
    // left by an earlier payout. They have to be in place before FireCashReward starts the payout
    // from them.
    gv::cashCollectedThisLevel = cash;
    gv::didCollectDouble = doubled;
    gv::megaCollectActive = quadrupled;
    core_->gameOverRef->FireCashReward();
    return *core_->gameOverRef;
  }
};

// One way of collecting 30 on top of a purse of 100. For example, doubling pays 2 x 30 = 60, so
// goldAfter is 160, and the jackpot line shows the whole 60 rather than the extra 30.
struct Payout {
  const char* name;
  bool doubled;
  // Counts only together with doubled: alone it leaves the payout at its single value.
  bool quadrupled;
  std::int64_t goldAfter;
  const char* purseAfter;
  int jackpot;  // 0: no jackpot line
  const char* jackpotShown;
  // How long the purse text runs up, counted from roughly a third of a second after the payout is
  // fired.
  double countSeconds;
  float rainRate;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const Payout& payout, std::ostream* out) { *out << payout.name; }

class GameOverPayout : public GameOverScreen, public ::testing::WithParamInterface<Payout> {};

// A purse of 100 and 30 collected.
TEST_P(GameOverPayout, PaysTheLevelsCashIntoGoldOnce) {
  const Payout& payout = GetParam();
  Core& core = Launch(GarageRegular(100));
  GameOver& screen = Pay(30, payout.doubled, payout.quadrupled);
  EXPECT_TRUE(Shown(&screen));
  // Has to be read before any time passes, while the text still shows the old purse.
  EXPECT_EQ(screen.currencyTxt->text(), "$100") << "the purse before the payout";
  EXPECT_EQ(Shown(screen.jackpot), payout.jackpot > 0);
  if (payout.jackpot > 0) {
    EXPECT_EQ(screen.jackpotAmt->text(), payout.jackpotShown);
    EXPECT_DOUBLE_EQ(screen.jackpot->scale(), 2) << "lands from twice its size";
  }
  EXPECT_TRUE(screen.GoldRain->isPlaying());
  EXPECT_FLOAT_EQ(screen.GoldRain->settings().rateOverTime, payout.rainRate);
  EXPECT_EQ(core.saveData.gold, 100) << "nothing paid before the count";

  // By now the count has begun. The save receives the full sum in one go, while the text on screen
  // is still on its way there.
  Seconds(0.32);
  EXPECT_EQ(core.saveData.gold, payout.goldAfter);
  // The doubling is used up by the payout, so it cannot carry over to the next one.
  EXPECT_FALSE(gv::didCollectDouble);
  // A single report is heard, carrying the jackpot amount, or 0 when the payout was not doubled.
  EXPECT_EQ(heard_.payouts, std::vector<int>{payout.jackpot});
  // The end of the count is caught between two checks. With 1.5 seconds the first comes at 0.32 +
  // 1.4 = 1.72 s, when the final sum must not show yet, and the second at 1.84 s, when it must.
  Seconds(payout.countSeconds - 0.1);
  EXPECT_NE(screen.currencyTxt->text(), payout.purseAfter) << "still counting";
  EXPECT_EQ(Shown(screen.jackpot), payout.jackpot > 0) << "counting down";
  Seconds(0.12);
  EXPECT_EQ(screen.currencyTxt->text(), payout.purseAfter);
  EXPECT_FALSE(Shown(screen.jackpot));
  EXPECT_EQ(screen.jackpotAmt->text(), "$0");

  // Waits well past the count: a second payment would turn a single 130 into 160 here.
  Seconds(3);
  EXPECT_EQ(core.saveData.gold, payout.goldAfter) << "paid once";
  EXPECT_EQ(heard_.payouts.size(), 1u);
}

// The totals are 100 + 30, 100 + 2 x 30 and 100 + 4 x 30. The second row sets the quadruple flag
// without the doubling and expects the same result as a single collect. The lambda turns each name
// into a test suffix, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Collects, GameOverPayout,
                         ::testing::Values(Payout{"Single", false, false, 130, "$130", 0, "", 1.5, 10},
                                           Payout{"SingleOnAQuadrupleOffer", false, true, 130, "$130", 0, "",
                                                  1.5, 10},
                                           Payout{"Doubled", true, false, 160, "$160", 60, "$60", 2, 70},
                                           Payout{"Quadrupled", true, true, 220, "$220", 120, "$120", 2, 70}),
                         [](const auto& test) { return std::string(test.param.name); });

// A payout of zero still runs its course, but without the coin rain, without a change to the gold
// and without haptic ticks.
TEST_F(GameOverScreen, WithoutCashNoCoinsFallAndTheCountDoesNotTick) {
  Core& core = Launch(GarageRegular(100));
  GameOver& screen = Pay(0);
  EXPECT_FALSE(screen.GoldRain->isPlaying());
  const engine::log::Capture log;
  // Longer than an undoubled count with cash, which is over by 1.84 s, so a late tick would still
  // be caught.
  Seconds(2);
  EXPECT_EQ(core.saveData.gold, 100);
  EXPECT_EQ(log.Count("haptic: light impact"), 0);
}

// A light tick on the sixth step of the count and every fifth step after it.
TEST_F(GameOverScreen, TheCountTicksOnItsSixthStepAndEveryFifthAfter) {
  // CountCash is called directly instead of through Pay, so no delay comes before the count and
  // loop step 1 is also the count's first step.
  Launch(GarageRegular(0));
  gv::cashCollectedThisLevel = 500;
  GameOver& screen = *core_->gameOverRef;
  const engine::log::Capture log;
  screen.CountCash();
  std::vector<int> ticksAt;
  for (int step = 1; step <= 16; ++step) {
    // Comparing the running total before and after one engine step turns the log into the step
    // numbers on which a tick fell.
    const int before = log.Count("haptic: light impact");
    engine_->Step({});
    if (log.Count("haptic: light impact") > before) ticksAt.push_back(step);
  }
  EXPECT_EQ(ticksAt, (std::vector<int>{6, 11, 16}));
}

// What shows depends on whether cash has been introduced, and a player who
// never opened the garage gets the price of the first vehicle for sale.
struct Introduction {
  const char* name;
  int level;
  // The flag as saved before the payout. The payout can set it, so purseShown may be true where
  // this is false.
  bool shownTolls;
  int tollsOnboarding;
  int cash;
  bool purseShown;
  // The gold in the save after the payout, including any top-up. A first payout of 4 becomes 4 +
  // 10 = 14, while a first payout of 10 stays 10.
  int cashPaid;
  // Whether the garage hint is started by the payout. Its hand appears only later.
  bool hint;
};

void PrintTo(const Introduction& c, std::ostream* out) { *out << c.name; }

class GameOverIntroduction : public GameOverScreen, public ::testing::WithParamInterface<Introduction> {};

TEST_P(GameOverIntroduction, ShowsThePurseOnceCashIsIntroduced) {
  const Introduction& c = GetParam();
  // The 3 given here comes back as the x3 in the heart text below.
  SaveData record = testing_support::ReturningPlayer(c.level, 3);
  record.hasShownTolls = c.shownTolls;
  record.tollsOnboarding = c.tollsOnboarding;
  Core& core = Launch(record);
  GameOver& screen = Pay(c.cash);
  // Reads the flag after the payout: on the third level it starts false and the payout itself has
  // to set it.
  EXPECT_EQ(core.saveData.hasShownTolls, c.purseShown);
  EXPECT_EQ(Shown(screen.currency), c.purseShown);
  EXPECT_EQ(Shown(screen.garageBtn), c.purseShown);
  // The logo and the purse exclude each other.
  EXPECT_EQ(Shown(screen.logo), !c.purseShown);
  EXPECT_TRUE(Shown(screen.levelSelectBtn));
  EXPECT_EQ(screen.heartText->text(), "x3");
  EXPECT_FALSE(screen.newTxt->active()) << "until the count has started";
  // The hint counts as running at once, although its picture is not shown yet.
  EXPECT_EQ(screen.CarsTutorialRunning, c.hint);
  Seconds(0.32);
  EXPECT_EQ(core.saveData.gold, c.cashPaid);
  EXPECT_TRUE(screen.newTxt->active());
  // Brings the time to 1.42 s, just before the hint is due. The next 0.1 s passes the 1.5 s mark.
  Seconds(1.1);
  EXPECT_FALSE(Shown(screen.tutorial));
  Seconds(0.1);
  EXPECT_EQ(Shown(screen.tutorial), c.hint) << "1.5 s after the screen";
}

// The first and third rows share level 1 and differ in the saved flag, which alone brings out the
// purse. The second and last rows have onboarding 2, so their small payouts of 6 and 4 are paid
// without a top-up.
INSTANTIATE_TEST_SUITE_P(
    Players, GameOverIntroduction,
    ::testing::Values(Introduction{"BeforeTheIntroduction", 1, false, 0, 0, false, 0, false},
                      Introduction{"TheThirdLevelMarksItShown", 2, false, 2, 6, true, 6, false},
                      Introduction{"AFirstSmallPayoutIsToppedUp", 1, true, 0, 4, true, 14, true},
                      Introduction{"AFirstPayoutOfTenIsNot", 1, true, 0, 10, true, 10, true},
                      Introduction{"AfterTheGarageNothingIsAdded", 1, true, 2, 4, true, 4, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameOverScreen, TheGarageHintSwingsTheHandTowardsTheGarageButton) {
  SaveData record = testing_support::ReturningPlayer(1);
  record.hasShownTolls = true;
  Launch(record);
  GameOver& screen = Pay(4);
  // Just past the 1.5 s delay, so the hand has appeared but has hardly left its starting point.
  Seconds(1.51);
  ASSERT_TRUE(Shown(screen.tutorial));
  const auto at = [&] { return screen.tutorialHand->gameObject().transform().position(); };
  EXPECT_NEAR(at().x, GameOver::kHandFromX, 0.05);
  EXPECT_NEAR(at().y, GameOver::kHandFromY, 0.05);
  // One way takes about 0.3 s: the hand is at the far end at 1.80 s and back at the start at 2.10
  // s.
  Seconds(0.29);
  EXPECT_NEAR(at().x, GameOver::kHandToX, 0.05);
  EXPECT_NEAR(at().y, GameOver::kHandToY, 0.05);
  Seconds(0.3);
  EXPECT_NEAR(at().x, GameOver::kHandFromX, 0.05) << "and back";
  screen.KillPointer();
  // Taken after KillPointer, so it is the place where the hand was stopped. A swing still running
  // would have moved it visibly within the next 0.2 s.
  const engine::Vec3 stopped = at();
  Seconds(0.2);
  EXPECT_EQ(at(), stopped);
}

// The badge on the garage button, and whether the button pulses.
struct Badge {
  const char* name;
  std::int64_t gold;
  int tollsOnboarding;
  bool everythingOwned;
  // Stands for the enjoying prompt being up, which holds back the pulse even when the next vehicle
  // is affordable.
  bool prompt;
  // The localization key of the badge text. It does not decide the pulse: "new" appears both with
  // and without one.
  const char* key;
  bool pulses;
};

void PrintTo(const Badge& c, std::ostream* out) { *out << c.name; }

class GarageBadge : public GameOverScreen, public ::testing::WithParamInterface<Badge> {};

TEST_P(GarageBadge, ReadsNewWhenTheNextVehicleIsAffordable) {
  const Badge& c = GetParam();
  SaveData record = GarageRegular(c.gold);
  record.tollsOnboarding = c.tollsOnboarding;
  Core& core = Launch(record);
  // Fills the live save after the launch. With nothing left to buy, even 5000000 gold must not
  // bring the pulse.
  if (c.everythingOwned)
    for (const CarData& type : Cars::carTypes()) core.saveData.carsOwned.push_back(type.id);
  // Has to be set before CheckCarState, which decides on the badge and the pulse.
  heard_.prompt = c.prompt;
  core.gameOverRef->CheckCarState();
  EXPECT_TRUE(core.gameOverRef->newTxt->active());
  EXPECT_EQ(core.gameOverRef->newTxt->text(), Localized(c.key));
  // The pulse is checked twice, as a scheduled call and as a visible growth after 0.1 s, and both
  // must be absent in the rows that do not pulse.
  EXPECT_EQ(core.gameOverRef->IsInvoking<&GameOver::StartGButton>(), c.pulses);
  Seconds(0.1);
  EXPECT_EQ(core.gameOverRef->garageBtn->scale() > 1.01, c.pulses);
  // Also called in rows where no pulse ever started, and must leave the button at exactly its
  // normal size there too.
  core.gameOverRef->KillGButton();
  EXPECT_FALSE(core.gameOverRef->IsInvoking<&GameOver::StartGButton>());
  EXPECT_DOUBLE_EQ(core.gameOverRef->garageBtn->scale(), 1);
}

// The first vehicle for sale costs 10.
INSTANTIATE_TEST_SUITE_P(Purses, GarageBadge,
                         ::testing::Values(Badge{"TooLittleForTheNext", 9, 2, false, false, "cars", false},
                                           Badge{"EnoughForTheNext", 10, 2, false, false, "new", true},
                                           Badge{"EverythingOwned", 5000000, 2, true, false, "cars", false},
                                           Badge{"BeforeTheGarageGuide", 0, 1, false, false, "new", false},
                                           Badge{"UnderTheEnjoyingPrompt", 10, 2, false, true, "new", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameOverScreen, ShowsTheBestOwnedVehicleInItsOwnProportions) {
  SaveData record = GarageRegular(0);
  // Type 23 is neither last nor in order, so taking the newest entry would show car_9 instead.
  record.carsOwned = {0, 1, 2, 3, 4, 23, 9};
  Core& core = Launch(record);
  GameOver& screen = *core.gameOverRef;
  screen.UpdateCarImage();
  EXPECT_EQ(screen.carIcon->sprite, "car_23");
  const engine::Vec2 shown = screen.carIcon->gameObject().rectTransform()->size();
  const engine::Vec2 pixels = engine::SpritePixelSize(engine_->resources(), "car_23");
  // The icon may be scaled but not stretched: its width to height ratio has to match that of the
  // picture's pixels.
  EXPECT_NEAR(shown.x / shown.y, pixels.x / pixels.y, 1e-3);
  EXPECT_TRUE(shown.x <= screen.carIconBox.x + 1e-4f && shown.y <= screen.carIconBox.y + 1e-4f);
  // Together with the line above, this means that the picture fits inside the box and touches it
  // on at least one side.
  EXPECT_TRUE(shown.x > screen.carIconBox.x - 1e-4f || shown.y > screen.carIconBox.y - 1e-4f)
      << "fills the box";
}

}  // namespace
