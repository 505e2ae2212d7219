// A save that fails at any of its file calls, at any step, leaves a whole
// record in place and says so once.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/save_file_fixture.h"
#include "platform/files/atomic_write.h"
#include "platform/files/injected_faults.h"
#include "support/bytes.h"

namespace {

using platform::files::Call;
using testing_support::InjectedFaults;
using testing_support::ReadBytes;

// Small writes make the record take many, so each of them can be the one to fail.
constexpr std::size_t kBytesPerWrite = 64;

class SaveFaults : public SaveFileTest {
 protected:
  void SaveTheOldRecord() {
    record_ = SaveData{};
    ASSERT_TRUE(pd::save());
  }
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_.path()), {}));
  }
};

TEST_F(SaveFaults, EveryFailedCallKeepsAWholeRecordAndIsReportedOnce) {
  enum class Stays { OldRecord, NewRecord };
  struct Case {
    Call call;
    int error;
    Stays stays;
  } cases[] = {
      {Call::Create, ENOSPC, Stays::OldRecord},
      {Call::Create, EACCES, Stays::OldRecord},
      {Call::Write, ENOSPC, Stays::OldRecord},
      {Call::Write, EIO, Stays::OldRecord},
      {Call::Flush, EIO, Stays::OldRecord},
      {Call::Close, EIO, Stays::OldRecord},
      {Call::Rename, EXDEV, Stays::OldRecord},
      {Call::Rename, EIO, Stays::OldRecord},
      // After the rename the new record is in place; only its lasting is in doubt.
      {Call::OpenFolder, EACCES, Stays::NewRecord},
      {Call::FlushFolder, EIO, Stays::NewRecord},
  };
  const SaveData playing = samples::Full();
  for (const Case& c : cases) {
    int steps = 0;
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(platform::files::CallName(c.call)) + " failing with " +
                   std::strerror(c.error) + " at its call " + std::to_string(nth));
      SaveTheOldRecord();
      record_ = playing;
      engine::log::Capture log;
      InjectedFaults faults({{c.call, nth, c.error}}, kBytesPerWrite);
      const bool saved = pd::save();
      if (faults.failed() == 0) {
        // Past the save's last such call: it went through.
        EXPECT_TRUE(saved);
        EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(playing));
        break;
      }
      ++steps;
      EXPECT_FALSE(saved);
      EXPECT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.Count("save not written"), 1);
      EXPECT_EQ(record_, playing);
      EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(c.stays == Stays::OldRecord ? SaveData{} : playing));
      EXPECT_EQ(FilesInFolder(), 1u) << "a temporary or another file was left";
      if (HasFailure()) return;
    }
    EXPECT_GT(steps, 0) << platform::files::CallName(c.call) << " is never called by a save";
  }
}

TEST_F(SaveFaults, AFolderThatCannotBeFlushedIsNoFailure) {
  SaveTheOldRecord();
  record_ = samples::Full();
  engine::log::Capture log;
  InjectedFaults faults({{Call::FlushFolder, InjectedFaults::kEveryTime, EINVAL}});
  EXPECT_TRUE(pd::save());
  EXPECT_EQ(faults.failed(), 1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(samples::Full()));
}

// A power loss keeps only what was flushed: the record must be on the disk
// before the rename makes it the save file, and the rename before the save is done.
TEST_F(SaveFaults, FlushesTheRecordBeforeTheRenameAndTheFolderAfterIt) {
  SaveTheOldRecord();
  record_ = samples::Full();
  InjectedFaults watched({}, kBytesPerWrite);
  ASSERT_TRUE(pd::save());
  std::vector<Call> calls = watched.calls();
  const auto writes = std::ranges::count(calls, Call::Write);
  EXPECT_GT(writes, 1);
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  EXPECT_EQ(calls, (std::vector<Call>{Call::Create, Call::Write, Call::Flush, Call::Close, Call::Rename,
                                      Call::OpenFolder, Call::FlushFolder}));
}

}  // namespace
