/*
 * Tests the save codec in two ways. Encoding and decoding the shared samples must give the same
 * records back, which alone would not notice a mistake made alike in both directions. The second
 * test therefore compares the encoding of a default record with bytes laid out by hand, walking
 * through them chunk by chunk with a running offset.
 */
#include "persistence/save_codec.h"

#include <gtest/gtest.h>

#include "persistence/sample_records.h"
#include "support/bytes.h"

namespace {

using testing_support::Bytes;
using testing_support::Cat;
using testing_support::Text;

TEST(SaveCodec, GivesBackEveryField) {
  for (const samples::Named& sample : samples::RoundTrip()) {
    const auto read = DecodeSaveData(EncodeSaveData(sample.record));
    // Asserted, because the next line dereferences the result, which holds a record just when
    // decoding succeeded.
    ASSERT_TRUE(read.ok()) << sample.name << ": " << read.error();
    EXPECT_EQ(*read, sample.record) << sample.name;
  }
}

// The file of a fresh record, laid out by hand from the record layouts of
// [MS-NRBF]: integers little-endian, strings after a 7-bit length, object ids
// in the order a binary formatter gives them (root 1, library 2, then each
// object where it is first met).
TEST(SaveCodec, AFreshRecordIsLaidOutAsABinaryFormatterWritesIt) {
  // Stands in the layout four times: three times as the type of a list member, and once where the
  // first list defines its class. The other two lists refer back to that definition by object id
  // 4.
  const Bytes listClass = Text(
      "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]");
  // 0x7E is 126, which still fits a one-byte length. The layout writes that byte by hand before
  // each use of the name, so a changed name has to be caught here first.
  ASSERT_EQ(listClass.size(), 0x7Eu);
  const Bytes zero32{0, 0, 0, 0};
  // References come before what they point to: the root names lists 4, 5 and 6, whose records
  // follow it, and these name arrays 7 and 8, which come last. Array 8 is written once although
  // both empty lists point to it.
  struct Chunk {
    const char* what;
    // The counts inside the chunks depend on one another. Twenty members need twenty names and
    // twenty binary types but just nineteen additional infos, because the string member has none.
    // A new field in SaveData changes all of these chunks and the values as well.
    Bytes bytes;
  } layout[] = {
      {"SerializationHeaderRecord: type 0, root id 1, header id -1, version 1.0",
       {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"BinaryLibrary: type 12, library id 2, name of 63 bytes",
       Cat({{0x0C, 2, 0, 0, 0, 0x3F}, Text("Zoomtown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")})},
      {"ClassWithMembersAndTypes: type 5, object id 1, class name, 20 members",
       Cat({{0x05, 1, 0, 0, 0, 0x08}, Text("SaveData"), {20, 0, 0, 0}})},
      {"member names",
       Cat({{0x04}, Text("gold"), {0x0E}, Text("activeLanguage"), {0x0C}, Text("audioEnabled"), {0x09},
            Text("firstOpen"), {0x07}, Text("haptics"), {0x0B}, Text("activeLevel"), {0x13},
            Text("previousLevelPlayed"), {0x08}, Text("didEnjoy"), {0x11}, Text("gamesSinceEnjoyed"), {0x09},
            Text("carsOwned"), {0x0F}, Text("tollsOnboarding"), {0x0D}, Text("hasShownTolls"), {0x0C},
            Text("passedReward"), {0x0F}, Text("levelHighScores"), {0x13}, Text("exclusiveHighScores"), {0x05},
            Text("lives"), {0x0A}, Text("gdprPassed"), {0x0F}, Text("hasAcceptedGDPR"), {0x0F},
            Text("personalisedAds"), {0x0B}, Text("analyticsOn")})},
      {"binary types: 0 primitive, 1 string, 3 system class",
       {0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0}},
      {"additional infos: 9 Int64, 1 Boolean, 8 Int32, class names of the lists",
       Cat({{9, 1, 1, 1, 8, 8, 8, 8, 0x7E}, listClass, {8, 1, 8, 0x7E}, listClass, {0x7E}, listClass,
            {8, 8, 8, 8, 8}})},
      {"library id 2", {2, 0, 0, 0}},
      {"gold 0", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"activeLanguage: BinaryObjectString, type 6, object id 3", Cat({{0x06, 3, 0, 0, 0, 0x03}, Text("eng")})},
      {"audioEnabled, firstOpen, haptics", {1, 1, 1}},
      {"activeLevel 0, previousLevelPlayed -1, didEnjoy -1, gamesSinceEnjoyed 5",
       Cat({zero32, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0}})},
      {"carsOwned: MemberReference, type 9, to object 4", {0x09, 4, 0, 0, 0}},
      {"tollsOnboarding 0, hasShownTolls false, passedReward 0", Cat({zero32, {0}, zero32})},
      {"levelHighScores to object 5, exclusiveHighScores to object 6", {0x09, 5, 0, 0, 0, 0x09, 6, 0, 0, 0}},
      {"lives 1, gdprPassed, hasAcceptedGDPR, personalisedAds, analyticsOn 0",
       Cat({{1, 0, 0, 0}, zero32, zero32, zero32, zero32})},
      {"SystemClassWithMembersAndTypes: type 4, object id 4, list class, 3 members",
       Cat({{0x04, 4, 0, 0, 0, 0x7E}, listClass, {3, 0, 0, 0}})},
      {"list member names", Cat({{0x06}, Text("_items"), {0x05}, Text("_size"), {0x08}, Text("_version")})},
      {"list types: 7 primitive array, 0, 0; infos: Int32 each", {7, 0, 0, 8, 8, 8}},
      {"carsOwned values: _items to object 7, _size 5, _version 0", Cat({{0x09, 7, 0, 0, 0, 5, 0, 0, 0}, zero32})},
      {"ClassWithId: type 1, object id 5, metadata of object 4", {0x01, 5, 0, 0, 0, 4, 0, 0, 0}},
      {"levelHighScores values: _items to the shared empty array 8, _size 0, _version 0",
       Cat({{0x09, 8, 0, 0, 0}, zero32, zero32})},
      {"ClassWithId: type 1, object id 6, metadata of object 4", {0x01, 6, 0, 0, 0, 4, 0, 0, 0}},
      {"exclusiveHighScores values: _items to array 8 too", Cat({{0x09, 8, 0, 0, 0}, zero32, zero32})},
      {"ArraySinglePrimitive: type 15, object id 7, length 5, Int32",
       Cat({{0x0F, 7, 0, 0, 0, 5, 0, 0, 0, 8}, zero32, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}})},
      {"ArraySinglePrimitive: object id 8, length 0, Int32", Cat({{0x0F, 8, 0, 0, 0}, zero32, {8}})},
      {"MessageEnd: type 11", {0x0B}},
  };

  const Bytes written = EncodeSaveData(SaveData{});
  std::size_t offset = 0;
  for (const Chunk& chunk : layout) {
    // Stops the test when the file is too short, since the range built below would otherwise run
    // past the end of `written`.
    ASSERT_LE(offset + chunk.bytes.size(), written.size()) << "file ends before: " << chunk.what;
    // A mismatch does not end the loop, so wrong bytes of the right length are reported for their
    // own chunk while later ones still line up. If the encoder writes a part too long or too
    // short, the chunks after it fail too, and the first failure is the one to look at.
    EXPECT_EQ(Bytes(written.begin() + offset, written.begin() + offset + chunk.bytes.size()), chunk.bytes)
        << "at byte " << offset << ": " << chunk.what;
    offset += chunk.bytes.size();
  }
  // The loop compares no further than the layout reaches, so extra bytes at the end would go
  // unnoticed without this.
  EXPECT_EQ(written.size(), offset) << "bytes after the message end";
}

}  // namespace
