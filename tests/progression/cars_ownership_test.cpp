// What the catalogue answers about the vehicles in the save record.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "persistence/pd.h"
#include "progression/cars.h"

namespace {

// Both ends are included: Range(0, 4) gives five ids. A first above last gives an empty list.
std::vector<std::int32_t> Range(int first, int last) {
  std::vector<std::int32_t> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Takes the left list by value and appends to that copy, keeping order and duplicates.
std::vector<std::int32_t> operator+(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The owned list lives in the save record, outside the fixture, so it is copied before each test
// and put back afterwards, even when an assertion ends the test early.
class CarsOwnershipTest : public testing::Test {
 protected:
  void SetUp() override { saved = pd::saveData().carsOwned; }
  void TearDown() override { pd::saveData().carsOwned = saved; }
  static void Own(std::vector<std::int32_t> ids) { pd::saveData().carsOwned = std::move(ids); }

  engine::Engine engine{engine::Engine::Options{}};
  std::vector<std::int32_t> saved;
};

// An owned list with the three answers it should give; specialValue is what both special vehicles
// earn with that list.
struct OwnedCase {
  const char* name;
  std::vector<std::int32_t> owned;
  int highest, nextCost, specialValue;
  friend std::ostream& operator<<(std::ostream& out, const OwnedCase& c) { return out << c.name; }
};

class OwnedListTest : public CarsOwnershipTest, public testing::WithParamInterface<OwnedCase> {};

// The next cost is the price of the lowest id not owned, not of the one after the highest. A
// special vehicle earns as much as the highest owned type.
TEST_P(OwnedListTest, HighestOwnedNextCostAndSpecialValue) {
  const OwnedCase& c = GetParam();
  Own(c.owned);
  EXPECT_EQ(Cars::GetHighestOwnedID(), c.highest);
  EXPECT_EQ(Cars::GetNextHighestCost(), c.nextCost);
  EXPECT_EQ(Cars::GetValue(1000), c.specialValue);
  EXPECT_EQ(Cars::GetValue(1001), c.specialValue);
}

// GapAfterStarters owns 0 to 4 and 12: the lowest id missing is 5, priced 10, while 12 sets the
// special value of 30. With nothing owned the highest falls back to 0, whose price is 0 and value
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cars, OwnedListTest,
    testing::Values(OwnedCase{"NewSave", Range(0, 4), 4, 10, 1},
                    OwnedCase{"BoughtSeven", Range(0, 7), 7, 80, 6},
                    OwnedCase{"GapAfterStarters", Range(0, 4) + std::vector<std::int32_t>{12}, 12, 10, 30},
                    OwnedCase{"AcquiredOutOfOrder", {3, 0, 64, 1, 2, 4, 5}, 64, 20, 1000},
                    OwnedCase{"Everything", Range(0, 113), 113, Cars::kNothingToBuy, 1980},
                    OwnedCase{"Nothing", {}, 0, 0, 1}),
    [](const testing::TestParamInfo<OwnedCase>& test) { return std::string(test.param.name); });

// Id 11 lies below the highest owned and is still not owned: gaps count.
TEST_F(CarsOwnershipTest, OwnershipIsALookUpOfTheSavedList) {
  Own({0, 1, 2, 3, 4, 12});
  for (int id : {0, 4, 12}) EXPECT_TRUE(Cars::CheckIsOwned(id)) << id;
  for (int id : {5, 11, 13, 1000}) EXPECT_FALSE(Cars::CheckIsOwned(id)) << id;
}

// The same address means that a vehicle added through either name is seen through the other.
TEST_F(CarsOwnershipTest, ActiveCarsAreTheSaveRecordsOwnList) {
  Cars::GetActiveCars().push_back(9);
  EXPECT_EQ(pd::saveData().carsOwned.back(), 9);
  EXPECT_EQ(&Cars::GetActiveCars(), &pd::saveData().carsOwned);
}

// The capture has to exist before the call whose line it looks for.
TEST_F(CarsOwnershipTest, SpecialValueIsLoggedWithTheHighestOwnedAndTheCatalogueSize) {
  Own(Range(0, 7));
  engine::log::Capture capture;
  Cars::GetValue(1001);
  EXPECT_TRUE(capture.Contains("HIGHEST OWNED IS: 7  114"));
}

}  // namespace
