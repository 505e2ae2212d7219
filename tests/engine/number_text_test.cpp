// The floating point text conversions that stand in where the standard
// library has none: the same text and the same reading as std::to_chars and
// std::from_chars give here, value for value.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/number_text.h"

namespace {

// Holds engine::FloatToChars and engine::FloatFromChars to the standard library by running both on
// the same input and comparing the outcome. For writing, Samples builds the numbers, and
// ExpectSameTexts sends each through StandIn and StandardText and wants equal strings. For
// reading, ExpectSameReading parses one text with both readers and compares error, stopping point
// and value. The helpers are templates because float and double differ in shortest text and in
// range, so a pass for one says nothing about the other.
template <class Number>
std::string StandardText(Number value) {
  // The shortest text of a double takes about 24 characters at most, so 64 cannot run out and the
  // error code is not looked at.
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <class Number>
std::string StandIn(Number value) {
  char buffer[64];
  const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
  // EXPECT rather than ASSERT, because a fatal assertion may only stand in a function that returns
  // void.
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

// An unsigned integer as wide as Number, since std::bit_cast demands equal sizes.
template <class Number>
using Bits = std::conditional_t<sizeof(Number) == 4, std::uint32_t, std::uint64_t>;

template <class Number>
std::vector<Number> Samples() {
  // The literals stay floats for double too: 0.1f widened is written 0.10000000149011612, a long
  // text where 0.1 would give a short one. Negative zero has to be a floating literal, as an
  // integer -0 has no sign to keep.
  std::vector<Number> values = {0,
                                -0.0f,
                                1,
                                -1,
                                0.5f,
                                0.1f,
                                100,
                                1e20f,
                                1e-7f,
                                123456789.0f,
                                1e16f,
                                0.0001f,
                                0.00001f,
                                12.5f,
                                3e10f,
                                1234.5f,
                                7e-5f,
                                1e21f,
                                std::numeric_limits<Number>::max(),
                                std::numeric_limits<Number>::lowest(),
                                std::numeric_limits<Number>::min(),
                                std::numeric_limits<Number>::epsilon(),
                                std::numeric_limits<Number>::infinity(),
                                -std::numeric_limits<Number>::infinity()};
  // Bit patterns spread over the whole range, and the decimals of game values.
  Bits<Number> bits = 0x9e3779b9u;
  for (int i = 0; i < 3000; ++i) {
    // Relies on unsigned wrap-around. For float the sum is formed in 64 bits and the outer cast
    // keeps the low 32. The start value is fixed, so every run tests the same numbers.
    bits = static_cast<Bits<Number>>(bits * static_cast<Bits<Number>>(6364136223846793005u) +
                                     1442695040888963407u);
    const Number value = std::bit_cast<Number>(bits);
    // Patterns that decode to NaN or an infinity are dropped; both infinities are already in the
    // list above.
    if (std::isfinite(value)) values.push_back(value);
    // Multiples of 1/64 from -20 to 26.859375, exact in both types, so their texts end early.
    values.push_back(static_cast<Number>(i) / 64 - 20);
    // 0.37 has no exact binary form, so these products bring rounding errors into the text.
    values.push_back(static_cast<Number>(i) * static_cast<Number>(0.37));
  }
  return values;
}

template <class Number>
void ExpectSameTexts() {
  // ASSERT leaves this function at the first mismatch, sparing thousands of repeats; the caller
  // still goes on to the other type.
  for (const Number value : Samples<Number>())
    ASSERT_EQ(StandIn(value), StandardText(value)) << "bits " << std::bit_cast<Bits<Number>>(value);
}

TEST(FloatToCharsTest, WritesWhatStdToCharsWrites) {
  ExpectSameTexts<float>();
  ExpectSameTexts<double>();
}

TEST(FloatToCharsTest, ReportsABufferTooSmall) {
  // 0.125 needs five characters and only three fit. The error must come with ptr at the end of the
  // buffer, as std::to_chars has it.
  char buffer[3];
  const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, 0.125);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, buffer + sizeof buffer);
}

template <class Number>
void ExpectSameReading(const std::string& text) {
  const Number untouched = static_cast<Number>(-7.25);
  Number standard = untouched, standIn = untouched;
  const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
  const auto got = engine::FloatFromChars(text.data(), text.data() + text.size(), standIn);
  EXPECT_EQ(got.ec, expected.ec) << text;
  EXPECT_EQ(got.ptr - text.data(), expected.ptr - text.data()) << text;
  // NaN is unequal even to itself, so it needs a check of its own.
  if (std::isnan(standard)) EXPECT_TRUE(std::isnan(standIn)) << text;
  else EXPECT_EQ(standIn, standard) << text;
}

TEST(FloatFromCharsTest, ReadsWhatStdFromCharsReads) {
  // Many of these stop early or fail: "12.5px" ends after four characters, "1e" is read as 1 with
  // the e left over, and "+1" and " 1" are refused. "3.4028236e38" is too large for float but not
  // for double, and "1e-40" is below the smallest normal float.
  const char* const texts[] = {"0",
                               "-0",
                               "1",
                               "12.5",
                               "12.5px",
                               "-2.25",
                               ".5",
                               "5.",
                               "1e3",
                               "1E-3",
                               "1e",
                               "1e+",
                               "2.5e+2x",
                               "+1",
                               " 1",
                               "",
                               "-",
                               ".",
                               "abc",
                               "inf",
                               "-inf",
                               "infinity",
                               "nan",
                               "NaN",
                               "1e400",
                               "-1e400",
                               "1e-400",
                               "0x1p3",
                               "-0x10",
                               "3.4028236e38",
                               "1,5",
                               "007",
                               "1e-40",
                               "99999999999999999999",
                               "0.1000000000000000055511151231257827"};
  for (const char* text : texts) {
    ExpectSameReading<float>(text);
    ExpectSameReading<double>(text);
  }
}

TEST(ReadNumberTest, ReadsIntegersAndFloatsAlike) {
  const std::string text = "42";
  int whole = 0;
  float part = 0;
  EXPECT_EQ(engine::ReadNumber(text.data(), text.data() + text.size(), whole).ec, std::errc());
  EXPECT_EQ(engine::ReadNumber(text.data(), text.data() + text.size(), part).ec, std::errc());
  EXPECT_EQ(whole, 42);
  EXPECT_EQ(part, 42.0f);
}

}  // namespace
