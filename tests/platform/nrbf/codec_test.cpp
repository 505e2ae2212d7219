/*
 * Checks the NRBF reader and writer against each other and the reader against streams built by
 * hand. The round trip goes from a Graph through Write and Read and compares text dumps made by
 * Describe. The other reading tests put records together from small byte pieces, which allows
 * streams the writer has no reason to produce: forward references, wrong ids, bad text and
 * unsupported types. Refusals are matched on part of the error text, so a stream refused for
 * another reason fails its case.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>
#include <typeinfo>

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "support/nrbf_pieces.h"

namespace {

namespace nrbf = platform::nrbf;
using namespace nrbf_pieces;
using testing_support::Text;

// A readable dump, so that a mismatch shows where the graphs differ.
std::string Describe(const nrbf::Object& object) {
  // Nested objects are written out through recursion, so the graph must have no cycle. References
  // leave no trace in the dump: an array shared by two objects looks the same as two equal arrays.
  std::ostringstream out;
  out << object.className << "{";
  for (const nrbf::Member& member : object.members) {
    out << member.name << "=";
    // The final branch takes the types not named before it and puts the type's name in front of
    // the value, so a 32-bit 1 and a 64-bit 1 give different dumps. The name is the compiler's
    // own, good for comparing within one run but not for fixed expected text.
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, nrbf::ObjectPtr>) {
            out << Describe(*value);
          } else if constexpr (std::is_same_v<T, nrbf::Int32Array>) {
            out << "[";
            for (std::int32_t item : value) out << item << ",";
            out << "]";
          } else if constexpr (std::is_same_v<T, std::string>) {
            // The quotes keep an empty string visible and tell text apart from numbers.
            out << '"' << value << '"';
          } else {
            out << typeid(T).name() << ":" << value;
          }
        },
        member.value);
    out << ";";
  }
  return out.str() + "}";
}

// Builds a nested object for a member's value; the pointer is to const, so the object cannot be
// changed through it once it is in a graph.
nrbf::ObjectPtr Runtime(std::string name, std::vector<nrbf::Member> members) {
  return std::make_shared<const nrbf::Object>(nrbf::Object{std::move(name), std::move(members)});
}

TEST(NrbfCodec, ReadsBackWhatItWrites) {
  // Covers the edges of each value type: the lowest and highest 32-bit integers, a 64-bit value
  // that fits no smaller type, non-ASCII text, and an empty string and array. The lowest integer
  // is written as a subtraction because 2147483648 does not fit an int.
  const nrbf::Graph graph{
      "Game, Version=1.2.3.4",
      {"Record",
       {{"flag", true},
        {"off", false},
        {"small", std::int32_t{-2147483647 - 1}},
        {"wide", std::int64_t{-9000000000000000000}},
        {"name", std::string("n\xC3\xA4me")},
        {"empty", std::string()},
        {"items", nrbf::Int32Array{3, -1, 2147483647}},
        {"none", nrbf::Int32Array{}},
        // Two objects of one class share metadata; the third is of another class.
        {"first", Runtime("Pair", {{"a", std::int32_t{1}}, {"b", nrbf::Int32Array{}}})},
        {"second", Runtime("Pair", {{"a", std::int32_t{2}}, {"b", nrbf::Int32Array{9}}})},
        {"third", Runtime("Single", {{"a", std::string("x")}})}}}};

  const auto read = nrbf::Read(nrbf::Write(graph));

  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->library, graph.library);
  // The dumps are compared because nested objects are held by shared pointers, whose own equality
  // compares addresses, and the objects read back are new ones.
  EXPECT_EQ(Describe(read->root), Describe(graph.root));
}

// The length counts bytes, in 7-bit groups, low group first, high bit on all but the last.
TEST(NrbfCodec, StringLengthsUseSevenBitGroups) {
  // The lengths sit on both sides of each point where a group is added: 127 fits one byte, 128
  // needs two, 16384 needs three. For 300 the low seven bits are 44, or 0x2C, which with the high
  // bit gives 0xAC, and the remaining 2 follows. The hundred umlauts take two bytes each, so their
  // prefix encodes 200 and not 100.
  struct Case {
    std::string text;
    Bytes prefix;
  } cases[] = {
      {"", {0x00}},
      {std::string(127, 'a'), {0x7F}},
      {std::string(128, 'a'), {0x80, 0x01}},
      {std::string(300, 'a'), {0xAC, 0x02}},
      {std::string(16383, 'a'), {0xFF, 0x7F}},
      {std::string(16384, 'a'), {0x80, 0x80, 0x01}},
      {std::string(65536, 'a'), {0x80, 0x80, 0x04}},
      {[] {
         std::string umlauts;
         for (int i = 0; i < 100; ++i) umlauts += "\xC3\xA4";
         return umlauts;
       }(),
       {0xC8, 0x01}},
  };
  // The library name follows the 17-byte header, the record type and the library id.
  constexpr std::size_t kLibraryName = 17 + 1 + 4;
  for (const Case& c : cases) {
    // The text under test goes in as the library name because that string lies at a fixed offset,
    // 22 bytes into the stream.
    const nrbf::Graph graph{c.text, {"Record", {}}};
    const Bytes bytes = nrbf::Write(graph);
    // Guards the iterator arithmetic below, which would run past the end of a shorter stream.
    ASSERT_GE(bytes.size(), kLibraryName + c.prefix.size() + c.text.size());
    EXPECT_EQ(Bytes(bytes.begin() + kLibraryName, bytes.begin() + kLibraryName + c.prefix.size()), c.prefix)
        << c.text.size() << " bytes";
    EXPECT_EQ(Bytes(bytes.begin() + kLibraryName + c.prefix.size(),
                    bytes.begin() + kLibraryName + c.prefix.size() + c.text.size()),
              Text(c.text));
    // Reading back shows that the reader takes the same prefix lengths, not only that the writer
    // makes them.
    const auto read = nrbf::Read(bytes);
    ASSERT_TRUE(read.ok()) << c.text.size() << " bytes: " << read.error();
    EXPECT_EQ(read->library, c.text);
  }
}

TEST(NrbfRead, FollowsReferencesForwardBackwardAndShared) {
  // b refers back to a's string; s and t refer forward; t reuses s's metadata
  // and shares its array.
  const Bytes stream = Stream(Cat({
      UserClass(1, "C", {"a", "b", "s", "t"}, {0x01, 0x01, 0x03, 0x03}, Cat({Str("S"), Str("S")}),
                Cat({InlineString(3, "hi"), Reference(3), Reference(4), Reference(5)})),
      RuntimeClass(4, "S", {"v"}, {0x07}, {0x08}, Reference(6)),
      Cat({{0x01}, Le32(5), Le32(4), Reference(6)}),
      Int32Items(6, {7, 8}),
  }));
  const auto read = nrbf::Read(stream);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->library, "L");
  // Object 5 carries no member names of its own and takes them from object 4. Both refer to array
  // 6, which comes last in the stream, so references can be resolved only after the later records
  // are read. Each place in the result then shows the full value.
  EXPECT_EQ(Describe(read->root), R"(C{a="hi";b="hi";s=S{v=[7,8,];};t=S{v=[7,8,];};})");
}

// Root "C" with one member "a" of the given type byte and additional info.
Bytes OneMember(const Bytes& type, const Bytes& info, const Bytes& value, const Bytes& after = {}) {
  // The records in after follow the root, so a member can refer forward to an object defined
  // there.
  return Stream(Cat({UserClass(1, "C", {"a"}, type, info, value), after}));
}

TEST(NrbfRead, RefusesWhatASaveRecordCannotHold) {
  // Object 4, of a runtime class with no members. It serves twice: as an unrelated object where
  // root 1 is missing, and as the root itself when the header names 4.
  const Bytes runtimeS = RuntimeClass(4, "S", {}, {}, {}, {});
  struct Case {
    const char* name;
    // Each stream is meant to be wrong in one respect. In the text cases, C0 80 spends two bytes
    // on a character that needs one, ED A0 80 encodes the surrogate U+D800, and a lone C3
    // announces a second byte that its length of 1 leaves out. The six-byte prefix has the high
    // bit set on its first five bytes, so the length is still unfinished where the limit falls.
    Bytes stream;
    // A part of the expected message, enough to show which check refused the stream.
    const char* reason;
  } cases[] = {
      {"null value", OneMember({0x01}, {}, {0x0A}), "null values are not supported"},
      {"member of type Object", OneMember({0x02}, {}, Reference(3)), "unsupported member type 2"},
      {"member of a user class", OneMember({0x04}, Cat({Str("S"), Le32(2)}), Reference(3)),
       "unsupported member type 4"},
      {"double member", OneMember({0x00}, {0x06}, Bytes(8)), "unsupported primitive type 6"},
      {"array of 64-bit integers", OneMember({0x07}, {0x09}, Reference(3)), "only arrays of 32-bit integers"},
      {"array record of doubles", OneMember({0x07}, {0x08}, Reference(3), Cat({{0x0F}, Le32(3), Le32(1), {0x06}})),
       "unsupported primitive type 6"},
      {"runtime object inside a runtime object",
       OneMember({0x03}, Str("S"), Reference(4),
                 Cat({RuntimeClass(4, "S", {"t"}, {0x03}, Str("T"), Reference(5)),
                      RuntimeClass(5, "T", {}, {}, {}, {})})),
       "objects inside a runtime class are not supported"},
      {"string record for an object member", OneMember({0x03}, Str("S"), InlineString(3, "x")),
       "unexpected record type 6 for a member value"},
      {"object of another class than its member says", OneMember({0x03}, Str("S"), Reference(4),
                                                                 RuntimeClass(4, "T", {}, {}, {}, {})),
       "is a T, expected S"},
      {"object of the library where a runtime class belongs", OneMember({0x03}, Str("S"), Reference(1)),
       "is not of a runtime class"},
      {"reference to nothing", OneMember({0x01}, {}, Reference(9)), "no object 9"},
      {"reference to an array where a string belongs", OneMember({0x01}, {}, Reference(3), Int32Items(3, {1})),
       "is not a string"},
      {"metadata never defined", OneMember({0x03}, Str("S"), Reference(4), Cat({{0x01}, Le32(4), Le32(77)})),
       "unknown class metadata 77"},
      {"object id defined twice",
       Stream(UserClass(1, "C", {"a", "b"}, {0x01, 0x01}, {}, Cat({InlineString(3, "x"), InlineString(3, "y")}))),
       "object id 3 defined twice"},
      {"second library", Stream(Cat({Library(7, "M"), UserClass(1, "C", {}, {}, {}, {})})),
       "more than one library"},
      {"class of an unknown library", Stream(Cat({{0x05}, Members(1, "C", {}), Le32(9)})), "unknown library 9"},
      {"root never defined", Stream(runtimeS), "root: no object 1"},
      {"root that is a runtime class", Cat({Header(4), Library(2, "L"), runtimeS, kMessageEnd}),
       "root object is of a runtime class"},
      {"length prefix of six bytes", OneMember({0x01}, {}, Cat({{0x06}, Le32(3), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}})),
       "runs past five bytes"},
      {"overlong UTF-8", OneMember({0x01}, {}, Cat({{0x06}, Le32(3), {0x02, 0xC0, 0x80}})), "is not UTF-8"},
      {"UTF-8 surrogate", OneMember({0x01}, {}, Cat({{0x06}, Le32(3), {0x03, 0xED, 0xA0, 0x80}})), "is not UTF-8"},
      {"UTF-8 cut inside a character", OneMember({0x01}, {}, Cat({{0x06}, Le32(3), {0x01, 0xC3}})), "is not UTF-8"},
      {"stream version 2.0", Cat({{0x00}, Le32(1), Le32(-1), Le32(2), Le32(0)}), "unsupported stream header"},
      {"no message end", Cat({Header(), Library(2, "L"), UserClass(1, "C", {}, {}, {}, {})}),
       "stream ends inside record type"},
      {"unknown record type", Stream(Cat({UserClass(1, "C", {}, {}, {}, {}), {0x16}})), "unexpected record type 22"},
  };
  for (const Case& c : cases) {
    const auto read = nrbf::Read(c.stream);
    // Stops the test at the first stream that is accepted, since a successful read has no error to
    // look at below.
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.name << ": " << read.error();
  }
}

TEST(NrbfRead, BoundsWhatSharedArraysExpandTo) {
  // One 4 MiB array referred to by five members would be 20 MiB once resolved.
  Bytes array = Cat({{0x0F}, Le32(3), Le32(1 << 20), {0x08}});
  // Appends the 1,048,576 items of four bytes as zeros, which makes the array complete. The stream
  // must be well formed up to here, or it would be refused for a missing part and not for its
  // expansion.
  array.resize(array.size() + (4u << 20));
  // One reference for each of the members a to e. The stream stays little more than 4 MiB long, so
  // a limit on its length alone would not see the 20 MiB that resolving makes of it.
  const Bytes references = Cat({Reference(3), Reference(3), Reference(3), Reference(3), Reference(3)});
  const Bytes stream = Stream(Cat({UserClass(1, "C", {"a", "b", "c", "d", "e"}, Bytes(5, 0x07), Bytes(5, 0x08),
                                             references),
                                   array}));
  const auto read = nrbf::Read(stream);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("expand past the allowed size"), std::string::npos) << read.error();
}

}  // namespace
