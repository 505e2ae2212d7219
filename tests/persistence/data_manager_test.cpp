/*
 * Checks the way of a record to disk and back: pd::save writes the bound record to the path
 * DataManager gives, and DataManager::Load fills that record again and returns how it went. The
 * fixture's record_ is the bound record, so tests set it directly, and they overwrite it between a
 * save and a load so that old memory cannot pass for loaded data. The FailedSave tests block the
 * writing in different ways and check that neither the record nor an earlier file suffers.
 */
#include "persistence/data_manager.h"

#include <sys/stat.h>

#include <functional>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "persistence/pd.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/save_file_fixture.h"
#include "platform/files/atomic_write.h"
#include "support/bytes.h"
#include "support/scoped_variable.h"
#include "support/unprivileged.h"

namespace {

using testing_support::ReadBytes;

TEST_F(SaveFileTest, WithoutAFileLoadGivesAFreshRecordAndWritesNothing) {
  // Filled first, so the fresh record seen below must come from Load.
  record_ = samples::Full();
  const LoadOutcome outcome = DataManager::Load();
  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Fresh);
  EXPECT_EQ(record_, SaveData{});
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(SaveFileTest, SaveThenLoadGivesTheRecordBack) {
  record_ = samples::FullInBounds();
  ASSERT_TRUE(pd::save());
  EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
  ASSERT_EQ(*DataManager::SaveFilePath(), SaveFile());

  record_ = SaveData{};
  const LoadOutcome outcome = DataManager::Load();
  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Read);
  EXPECT_EQ(record_, samples::FullInBounds());
}

TEST_F(SaveFileTest, ARecordWithTheTutorialDoneStaysDone) {
  record_.firstOpen = false;
  ASSERT_TRUE(pd::save());
  record_ = SaveData{};
  DataManager::Load();
  EXPECT_FALSE(pd::saveData().firstOpen);
}

// Compares the bytes with a fresh encoding, so anything left over from the first, fuller record
// would show. The temporary file must be gone as well once the save is done.
TEST_F(SaveFileTest, EverySaveReplacesTheWholeFile) {
  record_ = samples::Full();
  ASSERT_TRUE(pd::save());
  record_ = SaveData{};
  ASSERT_TRUE(pd::save());
  EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(SaveData{}));
  EXPECT_FALSE(std::filesystem::exists(platform::files::TemporaryPathFor(SaveFile())));
}

TEST_F(SaveFileTest, PdReachesTheBoundRecordAndFallsBackToItsOwn) {
  // Compares addresses: callers work on the bound record itself, not on a copy.
  EXPECT_EQ(&pd::saveData(), &record_);
  pd::saveData().gold = 12;
  EXPECT_EQ(record_.gold, 12);

  // Unbinding switches pd to a record of its own, so the 99 written next must not reach record_,
  // which stays at 12.
  pd::Bind(nullptr);
  EXPECT_NE(&pd::saveData(), &record_);
  pd::saveData().gold = 99;
  EXPECT_EQ(record_.gold, 12);
}

TEST(DataManagerFolder, DefaultsToTheUsersDataFolderAndCreatesItOnDemand) {
  testing_support::TempFolder home;
  const testing_support::ScopedVariable xdg("XDG_DATA_HOME", home.path().c_str());
  // An empty folder means none is set, which makes the path come from XDG_DATA_HOME, pointed at a
  // temporary folder above.
  DataManager::SetDataFolder({});

  const auto path = DataManager::SaveFilePath();
  ASSERT_TRUE(path.ok()) << path.error();
  EXPECT_EQ(*path, home / "zoomtown" / "coresavernew3.gd");
  // Has to stand before the save: asking for the path creates nothing, while saving creates the
  // folder.
  EXPECT_FALSE(std::filesystem::exists(home / "zoomtown"));
  EXPECT_TRUE(pd::save());
  EXPECT_TRUE(std::filesystem::is_regular_file(*path));
}

TEST(LoadOutcome, HasANameForTheRunReport) {
  EXPECT_EQ(OutcomeName(LoadOutcome::Kind::Read), "read");
  EXPECT_EQ(OutcomeName(LoadOutcome::Kind::Fresh), "fresh");
  EXPECT_EQ(OutcomeName(LoadOutcome::Kind::SetAside), "set-aside");
  EXPECT_EQ(OutcomeName(LoadOutcome::Kind::Unreadable), "unreadable");
  EXPECT_EQ(OutcomeName(LoadOutcome::Kind::Mended), "mended");
}

// A save that cannot be written costs one log line; the old file and the
// record in memory stay as they were, and the game goes on.
class FailedSave : public SaveFileTest {
 protected:
  // Returns void because it uses ASSERT_TRUE. The file it leaves is the encoding of a fresh
  // record, which ExpectTheOldFile compares with.
  void SaveAnOldFile() {
    record_ = SaveData{};
    ASSERT_TRUE(pd::save());
  }
  ::testing::AssertionResult SaveFailsAndTheRecordStays() {
    // The record differs from the one in the old file, so a save that got through would change the
    // file's bytes. The outcome is returned instead of asserted here, which lets a caller run this
    // in another process and still get the answer.
    const SaveData playing = samples::Full();
    record_ = playing;
    engine::log::Capture log;
    if (pd::save()) return ::testing::AssertionFailure() << "the save was written";
    if (log.Count("save not written") != 1) return ::testing::AssertionFailure() << "not one log line";
    if (!(record_ == playing)) return ::testing::AssertionFailure() << "the record in memory changed";
    return ::testing::AssertionSuccess();
  }
  void ExpectTheOldFile() { EXPECT_EQ(ReadBytes(SaveFile()), EncodeSaveData(SaveData{})); }
};

TEST_F(FailedSave, TemporaryNameTakenByAFolder) {
  SaveAnOldFile();
  // A folder in this place cannot be opened as a file for writing, so the save fails before the
  // old file is touched.
  std::filesystem::create_directory(platform::files::TemporaryPathFor(SaveFile()));
  EXPECT_TRUE(SaveFailsAndTheRecordStays());
  ExpectTheOldFile();
}

TEST_F(FailedSave, DataFolderUnderARegularFile) {
  // A regular file stands where a parent folder is needed, so the data folder cannot be created.
  // No old file is saved in this case, and none is compared.
  testing_support::WriteBytes(folder_ / "file", {});
  DataManager::SetDataFolder(folder_ / "file" / "zoomtown");
  EXPECT_TRUE(SaveFailsAndTheRecordStays());
}

TEST_F(FailedSave, ReadOnlyDataFolder) {
  SaveAnOldFile();
  // As root the checks run in a child that dropped its privileges.
  ::chmod(folder_.path().c_str(), 0777);
  // Shows that the unprivileged user can save at all, so the later failure is down to the folder's
  // mode. An empty result also differs from true and fails here. The record is still the fresh
  // one, so this extra save leaves the same bytes as the old file.
  ASSERT_EQ(testing_support::AsUnprivileged([] { return pd::save(); }), true)
      << "an ordinary user can save before the folder is made read-only";
  ::chmod(folder_.path().c_str(), 0555);

  // Reduced to a bool, as it may have to come back from a child process. The explanation in the
  // assertion result is dropped on the way.
  const auto wentOn = testing_support::AsUnprivileged([&] { return bool(SaveFailsAndTheRecordStays()); });

  ASSERT_TRUE(wentOn.has_value()) << "cannot drop root's privileges";
  EXPECT_TRUE(*wentOn);
  ExpectTheOldFile();
}

}  // namespace
