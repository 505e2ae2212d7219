// A look at the record ahead of the game's own load: the same record the load
// gives, with the folder, the file and the log left as they were.
#include <gtest/gtest.h>

#include <set>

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

class SavePeek : public SaveFileTest {
 protected:
  std::set<std::filesystem::path> Listing() const {
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) names.insert(entry.path());
    return names;
  }
};

TEST_F(SavePeek, GivesWhatLoadGivesAndChangesNothing) {
  const Bytes record = EncodeSaveData(samples::FullInBounds());
  struct Case {
    const char* name;
    Bytes file;  // empty: no file
  } cases[] = {
      {"no file", {}},
      {"a whole record", record},
      {"garbage", Text("damaged")},
      {"bytes after the record", Cat({record, Text("xx")})},
      {"fields outside their domain", EncodeSaveData(samples::Negative())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    if (!c.file.empty()) WriteBytes(SaveFile(), c.file);
    const auto before = Listing();

    SaveData peeked;
    {
      engine::log::Capture log;
      peeked = DataManager::Peek();
      EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(Listing(), before);
    if (!c.file.empty()) {
      EXPECT_EQ(ReadBytes(SaveFile()), c.file);
    }

    DataManager::Load();
    EXPECT_EQ(peeked, record_);
  }
}

}  // namespace
