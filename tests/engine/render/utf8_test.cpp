/*
 * Checks that NextCodePoint reads one code point from UTF-8 bytes and moves the position past what
 * it read. Well-formed sequences of one to four bytes give their code; malformed ones give
 * kReplacementCharacter and move on by a single byte, so reading resumes at the very next one.
 */
#include "engine/render/utf8.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

struct Utf8Case {
  const char* bytes;
  char32_t code;
  std::size_t length;  // bytes read
  friend std::ostream& operator<<(std::ostream& out, const Utf8Case& c) { return out << "U+" << std::hex << +c.code; }
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, ReadsOneCodePoint) {
  // The view ends at the terminating zero, so the cut-off case has just two bytes and the reader
  // must notice the end.
  const std::string_view text = GetParam().bytes;
  std::size_t at = 0;
  EXPECT_EQ(NextCodePoint(text, at), GetParam().code);
  EXPECT_EQ(at, GetParam().length);
}

// E4 BD A0 carries the bits 4, 3D and 20, which join to U+4F60. "\xFF" "A" is split because A is a
// hex digit and would otherwise extend the escape.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Test,
                         ::testing::Values(Utf8Case{"A", U'A', 1}, Utf8Case{"\xC3\xA9", U'é', 2},
                                           Utf8Case{"\xE4\xBD\xA0", U'你', 3},
                                           Utf8Case{"\xF0\x9F\x98\x80", U'\U0001F600', 4},
                                           Utf8Case{"\xFF" "A", kReplacementCharacter, 1},     // not a lead byte
                                           Utf8Case{"\xE4\xBD", kReplacementCharacter, 1},     // cut off
                                           Utf8Case{"\xE4" "A\xA0", kReplacementCharacter, 1}, // broken
                                           Utf8Case{"\xE0\x80\xAF", kReplacementCharacter, 1}, // overlong '/'
                                           Utf8Case{"\xED\xA0\x80", kReplacementCharacter, 1}, // a surrogate
                                           Utf8Case{"\xF4\x90\x80\x80", kReplacementCharacter, 1}));  // past U+10FFFF

}  // namespace
}  // namespace engine
