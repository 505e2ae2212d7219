// The one seedable random source: the same seed gives the same numbers on
// every machine, and ranges keep their bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/random.h"

namespace {

// Uses a new generator for each call, so the result depends on the seed and the count alone.
std::vector<std::uint64_t> Draw(std::uint64_t seed, int count) {
  engine::Random random(seed);
  std::vector<std::uint64_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextU64());
  return out;
}

TEST(RandomTest, MatchesTheReferenceGenerator) {
  // xoshiro256** seeded through splitmix64, from the published reference code.
  EXPECT_EQ(Draw(0, 3), (std::vector<std::uint64_t>{0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0}));
  EXPECT_EQ(Draw(42, 3), (std::vector<std::uint64_t>{0x15780b2e0c2ec716, 0x6104d9866d113a7e, 0xae17533239e499a1}));
}

TEST(RandomTest, SameSeedSameSequenceAndReseedingStartsOver) {
  EXPECT_EQ(Draw(7, 100), Draw(7, 100));
  EXPECT_NE(Draw(7, 100), Draw(8, 100));
  engine::Random random(7);
  // Moves the generator on, so that the first number after reseeding can only match if the state
  // really starts over.
  for (int i = 0; i < 5; ++i) random.NextU64();
  random.Seed(7);
  EXPECT_EQ(random.NextU64(), Draw(7, 1).front());
  // Gives back the seed, not the state, which has moved on by one draw.
  EXPECT_EQ(random.seed(), 7u);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperEnd) {
  struct Case {
    int low, high;
  };
  // The lowest int is written as a subtraction because 2147483648 does not fit an int.
  for (const Case c : {Case{0, 4}, Case{3, 7}, Case{-5, 2}, Case{0, 1}, Case{-2147483647 - 1, -2147483647}}) {
    SCOPED_TRACE(::testing::Message() << "[" << c.low << ", " << c.high << ")");
    engine::Random random(11);
    std::map<int, int> seen;
    // The map is sorted, so its first and last keys are the smallest and largest values drawn.
    // With at most 7 possible values, 2000 draws leave room for each to turn up.
    for (int i = 0; i < 2000; ++i) ++seen[random.Range(c.low, c.high)];
    EXPECT_EQ(seen.begin()->first, c.low);
    EXPECT_EQ(seen.rbegin()->first, c.high - 1);
    // With both ends right, the count shows there are no gaps: -5 to 2 must give the 7 values from
    // -5 to 1.
    EXPECT_EQ(static_cast<long>(seen.size()), static_cast<long>(c.high) - c.low);
  }
}

TEST(RandomTest, FullIntegerRangeStaysInBounds) {
  engine::Random random(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The distance between these bounds is too large for an int, so computing it as one would
    // overflow.
    const int value = random.Range(-2147483647 - 1, 2147483647);
    negative |= value < 0;
    positive |= value > 0;
    EXPECT_LT(value, 2147483647);
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, EmptyIntegerRangeGivesItsLowerEnd) {
  engine::Random random(5);
  EXPECT_EQ(random.Range(0, 0), 0);
  EXPECT_EQ(random.Range(4, 4), 4);
  // A reversed range counts as empty.
  EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(RandomTest, FloatRanges) {
  engine::Random random(9);
  // Start at the opposite ends, so the first draw replaces both.
  float low = 1, high = 0;
  for (int i = 0; i < 5000; ++i) {
    const float unit = random.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
    const float ranged = random.Range(-2.0f, 3.0f);
    ASSERT_GE(ranged, -2.0f);
    // Unlike the integer range, this one may return its upper end.
    ASSERT_LE(ranged, 3.0f);
    low = std::min(low, unit);
    high = std::max(high, unit);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
