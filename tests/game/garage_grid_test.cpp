// The garage's grid as start-up builds it: one entry per catalogue type in two
// columns, and how a new save's garage opens.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/scene/graphic.h"
#include "game/garage/garage.h"
#include "game/garage/garage_btn.h"
#include "game/garage_fixture.h"
#include "progression/cars.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"

namespace {

using GarageGrid = testing_support::GarageFixture;

// The expected place of an entry inside the scrolled contents. Rows are 1.4 apart and even ids
// stand on the left: id 113 is in row 113 / 2 = 56 on the right, at 4.5 - 56 x 1.4 = -73.9.
struct Placement {
  int id;
  double x;
  double y;
};

// The first row starts at the top left; the catalogue's last type ends the right column 56 rows down.
constexpr Placement kPlacements[] = {
    {0, -1.13, 4.5}, {1, 1.13, 4.5}, {2, -1.13, 3.1}, {3, 1.13, 3.1}, {4, -1.13, 1.7}, {113, 1.13, -73.9},
};

TEST_F(GarageGrid, HoldsEveryCatalogueTypeInTwoColumns) {
  Core& core = OverGameOver(0, Garage::kGuideDone);
  ASSERT_EQ(core.garageEntries.size(), Cars::carTypes().size());
  for (std::size_t id = 0; id < core.garageEntries.size(); ++id) {
    const GarageBtn& entry = *core.garageEntries[id];
    // Entry, button and catalogue share one index. The fixture's Entry(id) relies on this to find
    // a type by its position.
    EXPECT_EQ(entry.savedID, static_cast<int>(id));
    EXPECT_EQ(entry.button->myID, static_cast<int>(id));
    // The entries hang under the scrolled contents, so they move along with it.
    EXPECT_EQ(entry.gameObject().parent(), &core.garageObj->scrollerContents->gameObject());
  }
  for (const Placement& p : kPlacements) {
    BaseButton& button = *Entry(p.id).button;
    EXPECT_NEAR(button.x(), p.x, 1e-4) << "entry " << p.id;
    EXPECT_NEAR(button.y(), p.y, 1e-4) << "entry " << p.id;
    // The saved height is the resting place a button has to return to when its pulse is stopped.
    EXPECT_FLOAT_EQ(Entry(p.id).ySaved, static_cast<float>(p.y)) << "entry " << p.id;
  }
}

// The purse of 50 does not matter to the look: type 6 at 20 is affordable and still black, because
// only ownership brings out the colours.
TEST_F(GarageGrid, ANewSaveOpensOnTheStartersWithThePricedTypesBlack) {
  Core& core = OverGameOver(50, Garage::kGuideDone);
  OpenGarage();
  ASSERT_TRUE(GarageShown());
  EXPECT_FLOAT_EQ(static_cast<float>(core.garageObj->scrollerContents->y()), 5.405f);
  for (int id = 0; id < 10; ++id) {
    const bool starter = id < 5;
    const GarageBtn& entry = Entry(id);
    EXPECT_EQ(entry.isOwned, starter) << id;
    // The red channel is enough to tell a picture in its own colours, at 1, from a blackened one,
    // at 0.
    EXPECT_EQ(entry.carImage->color.r, starter ? 1.0f : 0.0f) << id;
    // An entry shows either its price or its value, never both.
    EXPECT_EQ(entry.priceHolder->gameObject().activeSelf(), !starter) << id;
    EXPECT_EQ(entry.valueTxt->gameObject().activeSelf(), starter) << id;
  }
  // The price is what a type costs to buy, while the value is a separate figure shown for owned
  // types.
  EXPECT_EQ(Entry(5).price->text(), "$" + std::to_string(Cars::GetPrice(5)));
  EXPECT_EQ(Entry(0).valueTxt->text(), "$" + std::to_string(Cars::GetValue(0)));
}

}  // namespace
