// The catalogue rows as the game's economy prices them.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/engine.h"
#include "progression/cars.h"

namespace {

struct Row {
  int id, price, value;
};

// The first 24 rows, then each linear run at its ends and a middle point, worked by hand.
constexpr Row kRows[] = {
    {0, 0, 1},        {1, 0, 1},        {2, 0, 1},        {3, 0, 1},        {4, 0, 1},
    {5, 10, 2},       {6, 20, 3},       {7, 40, 6},       {8, 80, 10},      {9, 130, 15},
    {10, 180, 20},    {11, 240, 25},    {12, 300, 30},    {13, 370, 35},    {14, 450, 45},
    {15, 540, 55},    {16, 640, 65},    {17, 750, 75},    {18, 860, 85},    {19, 980, 100},
    {20, 1100, 110},  {21, 1250, 125},  {22, 1400, 140},  {23, 1800, 180},
    {24, 2000, 200},  {33, 3800, 380},  {43, 5800, 580},
    {44, 6300, 600},  {49, 8800, 700},  {53, 10800, 780},
    {54, 11600, 800}, {58, 14800, 880}, {63, 18800, 980},
    {64, 19900, 1000}, {90, 48500, 1520}, {113, 73800, 1980},
};

// The test framework builds a new fixture for each test, so each one runs with an engine of its
// own.
class CarsCatalogueTest : public testing::Test {
 protected:
  engine::Engine engine{engine::Engine::Options{}};
};

TEST_F(CarsCatalogueTest, RowsHaveTheirPricesAndValues) {
  for (const Row& row : kRows) {
    EXPECT_EQ(Cars::GetPrice(row.id), row.price) << "id " << row.id;
    EXPECT_EQ(Cars::GetValue(row.id), row.value) << "id " << row.id;
  }
}

TEST_F(CarsCatalogueTest, ThereAre114RowsEachAtItsOwnPosition) {
  const auto& rows = Cars::carTypes();
  // Stops the test on a wrong count, before the loop compares positions.
  ASSERT_EQ(rows.size(), 114u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, static_cast<int>(i));
}

TEST_F(CarsCatalogueTest, EveryTypeEarnsMoreAndCostsMoreThanTheOneBefore) {
  const auto& rows = Cars::carTypes();
  // Starts at 5 because the five starting vehicles all cost 0 and earn 1. The first comparison is
  // row 5 with row 4: 2 over 1 in value and 10 over 0 in price.
  for (std::size_t i = 5; i < rows.size(); ++i) {
    EXPECT_GT(rows[i].value, rows[i - 1].value) << "id " << i;
    EXPECT_GT(rows[i].price, rows[i - 1].price) << "id " << i;
  }
}

TEST_F(CarsCatalogueTest, ParticlePositionsAreSetOnlyWhereGiven) {
  // Ids in this set expect 0.7, id 1 expects 0.3 and the rest 0, so row 7 gives 0.7 and row 8
  // gives 0.
  const std::set<int> far{7, 19, 24, 27, 32, 35, 39, 41};
  for (int id = 0; id < 114; ++id) {
    const float expected = far.count(id) ? 0.7f : id == 1 ? 0.3f : 0.0f;
    EXPECT_FLOAT_EQ(Cars::GetParticlePosition(id), expected) << "id " << id;
  }
}

TEST_F(CarsCatalogueTest, AnIdWithoutARowIsAnIndexError) {
  // The ids on either side of the rows, -1 and 114, and on either side of the special pair 1000
  // and 1001.
  for (int id : {-1, 114, 999, 1002}) {
    EXPECT_THROW(Cars::GetPrice(id), std::out_of_range) << id;
    EXPECT_THROW(Cars::GetValue(id), std::out_of_range) << id;
    EXPECT_THROW(Cars::GetParticlePosition(id), std::out_of_range) << id;
  }
  // A special vehicle has no price, although GetValue does answer for it; so only the price is
  // checked here.
  EXPECT_THROW(Cars::GetPrice(1000), std::out_of_range);
}

// The number in a special vehicle's name counts from 1000, so 1001 ends in 1. These names are
// asked for without an engine.
TEST(CarSpriteNameTest, CatalogueTypesAndSpecialVehiclesHaveTheirOwnNames) {
  EXPECT_EQ(Cars::SpriteName(0), "car_0");
  EXPECT_EQ(Cars::SpriteName(113), "car_113");
  EXPECT_EQ(Cars::SpriteName(1000), "car_vip_0");
  EXPECT_EQ(Cars::SpriteName(1001), "car_vip_1");
}

}  // namespace
