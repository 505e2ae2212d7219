// Our save file against files of the runtime's own BinaryFormatter (Mono's),
// both as committed fixtures and, where Mono is installed, live.
#include <gtest/gtest.h>

#include "persistence/mono_peer.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "support/bytes.h"

namespace {

using testing_support::ReadBytes;

std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(ZOOMTOWN_TEST_DATA) / "nrbf" / name;
}

TEST(MonoFixtures, LoadAsTheRecordsTheyWereWrittenFrom) {
  struct Case {
    const char* file;
    SaveData record;
  } cases[] = {
      {"defaults.gd", SaveData{}},  // list capacity 8 for 5 items, two lists sharing one empty array
      {"full.gd", samples::Full()},  // lists grown by Add: capacity 64 for 40 items
      {"full-exact.gd", samples::Full()},
      {"negative.gd", samples::Negative()},
      {"long-language.gd", samples::LongLanguage()},
  };
  for (const Case& c : cases) {
    const auto bytes = ReadBytes(Fixture(c.file));
    ASSERT_FALSE(bytes.empty()) << c.file;
    const auto read = DecodeSaveData(bytes);
    ASSERT_TRUE(read.ok()) << c.file << ": " << read.error();
    EXPECT_EQ(*read, c.record) << c.file;
  }
}

// Where the runtime's lists hold exactly their items, our file is its file.
TEST(MonoFixtures, OurFileIsByteForByteTheFormattersForListsWithoutSpareCapacity) {
  EXPECT_EQ(EncodeSaveData(samples::Full()), ReadBytes(Fixture("full-exact.gd")));
}

TEST(MonoLive, ReadsOurFilesAndWritesTheSameRecordsBack) {
  std::string reason;
  const MonoPeer* peer = MonoPeer::Get(reason);
  if (!peer) GTEST_SKIP() << reason;
  for (const samples::Named& sample : samples::RoundTrip()) {
    const auto ours = peer->folder() / "ours.gd";
    const auto theirs = peer->folder() / "theirs.gd";
    testing_support::WriteBytes(ours, EncodeSaveData(sample.record));
    std::string output;
    ASSERT_TRUE(peer->Run({"roundtrip", ours.string(), theirs.string()}, output)) << sample.name << ": " << output;
    const auto read = DecodeSaveData(ReadBytes(theirs));
    ASSERT_TRUE(read.ok()) << sample.name << ": " << read.error();
    EXPECT_EQ(*read, sample.record) << sample.name;
  }
}

}  // namespace
