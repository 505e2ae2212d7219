/*
 * Checks that WriteAtomically either puts the whole new content at the target or fails and leaves
 * the files around it as they were. The successful cases read the target back and look for a
 * leftover at the name TemporaryPathFor gives. The failing cases block that name or take away
 * write access to the folder, then compare a Snapshot taken just before the write with one taken
 * after it. Each test works in a TempFolder of its own, so the snapshots hold only what the test
 * put there.
 */
#include "platform/files/atomic_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

using testing_support::Bytes;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Text;
using testing_support::WriteBytes;

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto target = folder / "record.gd";
  // Longer than the four new bytes, so writing over it without cutting it short would leave a
  // visible tail. The zero bytes in the new content show that its length does not come from a
  // terminator.
  WriteBytes(target, Text("a longer old content that must not linger"));

  const Bytes fresh{0x00, 0x01, 0xFF, 0x00};
  ASSERT_TRUE(platform::files::WriteAtomically(target, fresh).ok());

  EXPECT_EQ(ReadBytes(target), fresh);
  EXPECT_FALSE(std::filesystem::exists(platform::files::TemporaryPathFor(target)));
}

TEST(AtomicWrite, CreatesAMissingFile) {
  TempFolder folder;
  const auto target = folder / "record.gd";
  ASSERT_TRUE(platform::files::WriteAtomically(target, Text("new")).ok());
  EXPECT_EQ(ReadBytes(target), Text("new"));
}

// Only paths are computed, so the folder need not exist. The shared parent matters because a
// rename cannot replace a file across file systems.
TEST(AtomicWrite, TheTemporarySitsBesideTheTarget) {
  const std::filesystem::path target = "/some/folder/record.gd";
  EXPECT_EQ(platform::files::TemporaryPathFor(target).parent_path(), target.parent_path());
  EXPECT_NE(platform::files::TemporaryPathFor(target), target);
}

// Every regular file under the folder with its content.
std::map<std::filesystem::path, Bytes> Snapshot(const TempFolder& folder) {
  // Keyed by path in sorted order, so two snapshots compare equal whatever order the directory
  // iterator gives. A directory entry's is_regular_file follows links, hence the separate test
  // that leaves links out.
  std::map<std::filesystem::path, Bytes> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    if (entry.is_regular_file() && !entry.is_symlink()) files[entry.path()] = ReadBytes(entry.path());
  return files;
}

TEST(AtomicWrite, ABlockedTemporaryLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    std::function<void(const TempFolder&, const std::filesystem::path& temporary)> arrange;
  } cases[] = {
      {"temporary name taken by a folder",
       [](const TempFolder&, const std::filesystem::path& temporary) {
         std::filesystem::create_directory(temporary);
       }},
      // A link planted at the temporary name must not redirect the write.
      {"temporary name is a link",
       [](const TempFolder& folder, const std::filesystem::path& temporary) {
         WriteBytes(folder / "elsewhere", Text("untouched"));
         std::filesystem::create_symlink(folder / "elsewhere", temporary);
       }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto target = folder / "record.gd";
    WriteBytes(target, Text("old record"));
    // The obstacle goes in before the snapshot, so that whatever it creates counts as part of the
    // state to keep.
    c.arrange(folder, platform::files::TemporaryPathFor(target));
    const auto before = Snapshot(folder);

    const platform::Status written = platform::files::WriteAtomically(target, Text("new record"));

    ASSERT_FALSE(written.ok()) << c.name;
    EXPECT_NE(written.error().find(folder.path().string()), std::string::npos) << c.name << ": " << written.error();
    EXPECT_EQ(Snapshot(folder), before) << c.name;
  }
}

TEST(AtomicWrite, FailsInAFolderThatDoesNotExist) {
  TempFolder folder;
  const auto target = folder / "missing" / "record.gd";
  EXPECT_FALSE(platform::files::WriteAtomically(target, Text("new")).ok());
  // The write must not create the missing parent on the way to its failure.
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(AtomicWrite, FailsInAReadOnlyFolder) {
  TempFolder folder;
  const auto target = folder / "record.gd";
  ::chmod(folder.path().c_str(), 0777);
  // Shows first that the unprivileged user can write here at all; without this the refusal below
  // could come from some other cause. The mode is opened to 0777 for that user.
  ASSERT_EQ(testing_support::AsUnprivileged(
                [&] { return platform::files::WriteAtomically(target, Text("old record")).ok(); }),
            true)
      << "an ordinary user can write the folder before it is made read-only";
  ::chmod(folder.path().c_str(), 0555);
  const auto before = Snapshot(folder);

  // Root is not held back by the folder's mode bits, so the write runs without its privileges. The
  // lambda gives true when the write is refused.
  const auto refused = testing_support::AsUnprivileged(
      [&] { return !platform::files::WriteAtomically(target, Text("new record")).ok(); });

  // An empty result means the write was never tried as an ordinary user, and it must be ruled out
  // before the value is read.
  ASSERT_TRUE(refused.has_value()) << "cannot drop root's privileges";
  EXPECT_TRUE(*refused);
  EXPECT_EQ(Snapshot(folder), before);
}

}  // namespace
