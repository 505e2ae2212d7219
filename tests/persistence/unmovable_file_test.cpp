// An unreadable save file that cannot be set aside is the player's only copy:
// the game plays on a fresh record in memory and writes nothing over the file
// until a later save manages to set it aside.
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/save_file_fixture.h"
#include "platform/files/injected_faults.h"
#include "support/bytes.h"

namespace {

using platform::files::Call;
using testing_support::Bytes;
using testing_support::InjectedFaults;
using testing_support::ReadBytes;
using testing_support::Text;
using testing_support::WriteBytes;

// What a file system that does not know the no-replace rename answers.
const InjectedFaults::Fault kNoReplaceRefused{Call::RenameNoReplace, InjectedFaults::kEveryTime, EINVAL};

class UnmovableFile : public SaveFileTest {
 protected:
  std::filesystem::path Aside() const { return folder_ / "coresavernew3.gd.damaged-1"; }
};

TEST_F(UnmovableFile, WhereTheMoveIsRefusedACopyIsSetAsideAndTheGameSaves) {
  const Bytes damaged = Text("damaged");
  WriteBytes(SaveFile(), damaged);
  InjectedFaults faults({kNoReplaceRefused});

  const LoadOutcome outcome = DataManager::Load();
  ASSERT_EQ(outcome.kind, LoadOutcome::Kind::SetAside) << outcome.problem;
  EXPECT_EQ(outcome.setAsidePath, Aside());
  EXPECT_EQ(ReadBytes(Aside()), damaged);

  record_ = samples::Full();
  EXPECT_TRUE(pd::save());
  EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(samples::Full()));
  EXPECT_EQ(ReadBytes(Aside()), damaged);
}

TEST_F(UnmovableFile, NeitherMovedNorCopiedIsNeverWrittenOver) {
  struct Case {
    const char* name;
    Bytes damaged;
    std::vector<InjectedFaults::Fault> faults;
  } cases[] = {
      // Too large to read, so too large to copy.
      {"move refused, file too large to copy", Bytes(2 << 20), {kNoReplaceRefused}},
      // The start-up's copy and the next save's one.
      {"move refused, disk full for the copies", Text("damaged"),
       {kNoReplaceRefused, {Call::Create, 1, ENOSPC}, {Call::Create, 2, ENOSPC}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(SaveFile(), c.damaged);
    {
      InjectedFaults faults(c.faults);
      record_ = samples::Full();
      engine::log::Capture log;
      const LoadOutcome outcome = DataManager::Load();
      EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Unreadable);
      EXPECT_EQ(record_, SaveData{});
      EXPECT_EQ(log.Count("not set aside"), 1);

      // The start-up's save, and one later in the run.
      record_ = samples::Full();
      log.Clear();
      EXPECT_FALSE(pd::save());
      EXPECT_EQ(log.Count("save not written"), 1);
      EXPECT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(record_, samples::Full());
      EXPECT_EQ(ReadBytes(SaveFile()), c.damaged);
      EXPECT_FALSE(std::filesystem::exists(Aside()));
      EXPECT_EQ(std::ranges::count(faults.calls(), Call::Rename), 0) << "the save went as far as its rename";
    }
    // Once the file system lets it, the next save sets the file aside and writes.
    EXPECT_TRUE(pd::save());
    EXPECT_EQ(ReadBytes(Aside()), c.damaged);
    EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(samples::Full()));
    std::filesystem::remove(Aside());
  }
}

}  // namespace
