// Buying in the garage: what a purchase needs and changes, the guided first
// purchase that opens the garage, the pulses of the affordable types and the
// closing that stops them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "game/garage/garage.h"
#include "game/garage/garage_btn.h"
#include "game/garage/garage_scroll.h"
#include "game/garage_fixture.h"
#include "game/results/game_over.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/display/base_obj.h"

namespace {

using testing_support::Shown;

// One press on a type's entry with a given purse. The id is both the catalogue type and the
// position of its entry.
struct BuyCase {
  const char* name;
  std::int64_t gold;
  int id;
  bool bought;
  std::int64_t goldAfter;
};

void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.name; }

// This is 2^62 - 1, whose low 32 bits are all ones. A purse cut down to a signed 32-bit number
// would read as -1 and fail to cover the price of 80.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() / 2;

// Types 6, 7 and 8 cost 20, 40 and 80.
const BuyCase kBuyCases[] = {
    {"AnOwnedTypeIsNotBoughtAgain", 500, 2, false, 500},
    {"CashShortOfThePriceBuysNothing", 39, 7, false, 39},
    {"TheExactPriceBuysAndEmptiesThePurse", 40, 7, true, 0},
    {"CashBeyondThirtyTwoBitsPaysTheSamePrice", kHuge, 8, true, kHuge - 80},
};

class GarageBuy : public testing_support::GarageFixture, public ::testing::WithParamInterface<BuyCase> {};

// Each outcome is checked in the live save, on the entry and in the save file, so a purchase that
// is not stored at once fails too.
TEST_P(GarageBuy, TakesThePriceOnlyWhenTheCashCoversIt) {
  const BuyCase& c = GetParam();
  Core& core = OverGameOver(c.gold, Garage::kGuideDone);
  OpenGarage();
  // A copy, because the purchase changes the live list.
  const std::vector<std::int32_t> ownedBefore = core.saveData.carsOwned;
  PressEntry(c.id);
  EXPECT_EQ(core.saveData.gold, c.goldAfter);
  // Types 0 to 4 are the starters, which are owned whether or not the press bought anything.
  EXPECT_EQ(Cars::CheckIsOwned(c.id), c.bought || c.id < 5);
  EXPECT_EQ(core.saveData.carsOwned.size(), ownedBefore.size() + (c.bought ? 1 : 0));
  // A bought type is also chosen as the forced car, while a refused press leaves -1.
  EXPECT_EQ(gv::forcedCar, c.bought ? c.id : -1);
  EXPECT_EQ(Entry(c.id).isOwned, c.bought || c.id < 5);
  const SaveData saved = Saved();
  EXPECT_EQ(saved.gold, c.goldAfter);
  EXPECT_EQ(saved.carsOwned, core.saveData.carsOwned);
}

INSTANTIATE_TEST_SUITE_P(Cases, GarageBuy, ::testing::ValuesIn(kBuyCases),
                         [](const auto& test) { return std::string(test.param.name); });

using GarageGuide = testing_support::GarageFixture;

// Follows the guide from the hint on the game-over screen to the retry after it. The steps build
// on each other: opening the garage ends the hint and tops up the cash, and the purchase then
// unlocks the scrolling, the back button and the retry.
TEST_F(GarageGuide, TheFirstVisitTopsTheCashUpAndLetsOnlyTheGuidedTypeBeBought) {
  Core& core = OverGameOver(3, Garage::kNeverOpened);
  core.gameOverRef->StartCarsTutorial();
  PressRetry();
  EXPECT_TRUE(Shown(core.gameOver)) << "the hint holds the retry";

  OpenGarage();
  EXPECT_FALSE(core.gameOverRef->CarsTutorialRunning);
  EXPECT_EQ(core.saveData.gold, Garage::kFirstVisitCash);
  EXPECT_EQ(Saved().tollsOnboarding, Garage::kGuidedBuy);
  EXPECT_TRUE(Shown(core.garageObj->tutorial));
  EXPECT_FALSE(core.garageObj->scroller->vertical);

  // Types 0 and 4 are already owned and type 6 is for sale at 20. None of the three presses may
  // spend cash or end the guide.
  for (const int other : {0, 6, 4}) PressEntry(other);
  PressBack();
  EXPECT_TRUE(GarageShown()) << "the back button waits for the guided purchase";
  EXPECT_EQ(core.saveData.gold, Garage::kFirstVisitCash);
  EXPECT_FALSE(Cars::CheckIsOwned(6));

  PressEntry(Garage::kGuidedType);
  EXPECT_TRUE(Cars::CheckIsOwned(Garage::kGuidedType));
  // The first-visit cash is exactly the price of the guided type, so nothing is left over.
  EXPECT_EQ(core.saveData.gold, 0);
  EXPECT_EQ(gv::forcedCar, Garage::kGuidedType);
  EXPECT_EQ(Saved().tollsOnboarding, Garage::kGuideDone);
  EXPECT_FALSE(Shown(core.garageObj->tutorial));
  EXPECT_TRUE(core.garageObj->scroller->vertical);
  EXPECT_TRUE(BubbleShown());
  // The extra 0.1 s carries the check past the end of the shrinking.
  Seconds(Garage::kBubbleShownSeconds + Garage::kBubbleShrinkSeconds + 0.1);
  EXPECT_NEAR(core.garageObj->tutorialBubble->scale(), 0, 1e-6) << "the bubble shrinks away after 3 s";
  EXPECT_FALSE(Shown(core.gameOverRef->tutorial)) << "the garage opened before the hint's hand came";

  PressBack();
  EXPECT_FALSE(GarageShown());
  PressRetry();
  EXPECT_FALSE(Shown(core.gameOver)) << "the retry goes on once the guide has run";
}

// The same purse of 3 as in the guided visit, but with the guide done there is no top-up, no lock
// on scrolling and no hold on the back button.
TEST_F(GarageGuide, ALaterVisitKeepsTheCashAndTheBackButtonCloses) {
  Core& core = OverGameOver(3, Garage::kGuideDone);
  OpenGarage();
  EXPECT_EQ(core.saveData.gold, 3);
  EXPECT_TRUE(core.garageObj->scroller->vertical);
  EXPECT_FALSE(Shown(core.garageObj->tutorial));
  PressBack();
  EXPECT_FALSE(GarageShown());
}

using GaragePulse = testing_support::GarageFixture;

// A purse of 45 covers the prices 20 and 40 but not 80. Buying type 7 leaves 45 - 40 = 5, so type
// 6 has to stop as well although it was not touched.
TEST_F(GaragePulse, AffordableTypesForSalePulseAndABuyReconsidersThem) {
  OverGameOver(45, Garage::kGuideDone);
  OpenGarage();
  EXPECT_FALSE(Pulsing(2)) << "owned";
  EXPECT_TRUE(Pulsing(6));
  EXPECT_TRUE(Pulsing(7));
  EXPECT_FALSE(Pulsing(8)) << "costs 80";

  PressEntry(7);
  EXPECT_FALSE(Pulsing(7)) << "bought";
  EXPECT_FALSE(Pulsing(6)) << "5 cash left";
  EXPECT_FLOAT_EQ(static_cast<float>(Entry(7).button->scale()), 1.0f);
}

// The starting 45 would cover type 6 at 20, and with the guide done it does pulse, so here only
// the guide holds it still.
TEST_F(GaragePulse, NoTypePulsesDuringTheGuide) {
  OverGameOver(45, Garage::kNeverOpened);
  OpenGarage();
  EXPECT_FALSE(Pulsing(Garage::kGuidedType));
  EXPECT_FALSE(Pulsing(6));
}

TEST_F(GaragePulse, ClosingStopsEveryPulseAndRemovesTheBubbleAtOnce) {
  Core& core = OverGameOver(500, Garage::kGuideDone);
  OpenGarage();
  // Gives the pulses time to move the buttons, so that the return to rest checked below means
  // something.
  Seconds(0.1);
  // Shown by hand, since the finished guide no longer brings it up.
  core.garageObj->ShowBubble();
  PressBack();
  for (int id = 5; id < 10; ++id) {
    EXPECT_FALSE(Pulsing(id)) << id;
    EXPECT_DOUBLE_EQ(Entry(id).button->scale(), 1.0) << id;
    EXPECT_FLOAT_EQ(static_cast<float>(Entry(id).button->y()), Entry(id).ySaved) << id;
  }
  EXPECT_FALSE(BubbleShown());
  // The scheduled hiding has to be cancelled too, or it would still fire after the garage has
  // closed.
  EXPECT_FALSE(core.garageObj->IsInvoking<&Garage::HideBubble>());
}

}  // namespace
