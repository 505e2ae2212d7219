// A whole record followed by bytes that are not part of it is read as the
// runtime's reader reads it, up to the stream's end; the file as found is kept.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/save_file_fixture.h"
#include "support/bytes.h"

namespace {

using testing_support::Bytes;
using testing_support::Cat;
using testing_support::ReadBytes;
using testing_support::Text;
using testing_support::WriteBytes;

// Adds nothing to the fixture; the name only groups these tests.
class StrayBytes : public SaveFileTest {};

TEST_F(StrayBytes, ARecordWithBytesAfterItIsReadAndTheFileKept) {
  // Every field is in bounds, so the bytes put after the record are the one reason left for Load
  // to report Mended.
  const Bytes record = EncodeSaveData(samples::FullInBounds());
  struct Case {
    const char* name;
    Bytes after;
  } cases[] = {
      {"one byte", {0x00}},
      {"many bytes", Bytes(4096, 0xAB)},
      {"a second whole record", EncodeSaveData(SaveData{})},
      {"the first bytes of another record", Bytes(record.begin(), record.begin() + 30)},
      {"a message end", {0x0B}},
      {"text", Text("\n# appended by hand\n")},
  };
  // The cases share one folder and their copies stay in it, so the nth case must find its copy
  // under the number n: damaged-1 for the single byte, damaged-6 for the text.
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = Cat({record, c.after});
    WriteBytes(SaveFile(), file);
    // A new capture for each case, so that the count of 1 below covers this case's load alone.
    engine::log::Capture log;

    const LoadOutcome outcome = DataManager::Load();

    EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Mended) << outcome.problem;
    EXPECT_EQ(record_, samples::FullInBounds());
    // No field was changed: Mended stands here for the stray bytes only, which strayBytes counts
    // apart from the fields.
    EXPECT_TRUE(outcome.mended.empty());
    EXPECT_EQ(outcome.strayBytes, c.after.size());
    EXPECT_EQ(log.Count(std::to_string(c.after.size()) + " bytes after the record"), 1);
    const auto copy = folder_ / ("coresavernew3.gd.damaged-" + std::to_string(++number));
    EXPECT_EQ(outcome.copyPath, copy);
    EXPECT_EQ(ReadBytes(copy), file);
    EXPECT_EQ(ReadBytes(SaveFile()), file) << "the file changed before the next save";

    // The next save writes the record alone.
    ASSERT_TRUE(pd::save());
    EXPECT_EQ(ReadBytes(SaveFile()), record);
    // With the stray bytes gone from the file, a second load has nothing to mend and reports a
    // plain Read.
    EXPECT_EQ(DataManager::Load().kind, LoadOutcome::Kind::Read);
  }
}

// Both causes give the same kind, so the outcome has to tell them apart: lives at -3 makes the one
// mended entry, and the two zero bytes make strayBytes 2.
TEST_F(StrayBytes, AreCountedBesideTheFieldsMended) {
  SaveData outOfBounds = samples::FullInBounds();
  outOfBounds.lives = -3;
  WriteBytes(SaveFile(), Cat({EncodeSaveData(outOfBounds), {0x00, 0x00}}));

  const LoadOutcome outcome = DataManager::Load();

  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Mended);
  ASSERT_EQ(outcome.mended.size(), 1u);
  EXPECT_EQ(outcome.mended[0].field, "lives");
  EXPECT_EQ(outcome.strayBytes, 2u);
}

// The decoder itself stays strict; accepting a record with bytes after it is what
// DataManager::Load adds. A caller of DecodeSaveData gets an error for even one extra byte.
TEST(DecodeSaveData, StillRefusesBytesAfterTheRecord) {
  const auto read = DecodeSaveData(Cat({EncodeSaveData(SaveData{}), {0x00}}));
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("bytes after the message end"), std::string::npos) << read.error();
}

}  // namespace
