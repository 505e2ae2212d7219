/*
 * Checks that ReadAll returns a regular file's exact bytes up to a caller's limit and otherwise
 * gives an error with the reason and the path, and that Exists looks at the name itself and not at
 * what a link points to.
 */
#include "platform/files/read_file.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/temp_folder.h"

namespace {

using testing_support::Bytes;
using testing_support::TempFolder;
using testing_support::Text;
using testing_support::WriteBytes;

TEST(ReadAll, GivesEveryByteOfAFile) {
  TempFolder folder;
  Bytes content(40000);
  // Multiplying by 7 runs through all 256 byte values before repeating, so lost, doubled or
  // shifted bytes show in the comparison.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7);
  WriteBytes(folder / "file", content);

  // The limit equals the file's size, which must still be accepted.
  const auto read = platform::files::ReadAll(folder / "file", content.size());
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(*read, content);
}

// An empty result is a success, so callers must tell an empty file from a failed read by ok() and
// not by the size.
TEST(ReadAll, AnEmptyFileIsNoError) {
  TempFolder folder;
  WriteBytes(folder / "file", {});
  const auto read = platform::files::ReadAll(folder / "file", 10);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_TRUE(read->empty());
}

TEST(ReadAll, RefusesWhatItCannotOrMustNotRead) {
  TempFolder folder;
  WriteBytes(folder / "eleven", Text("eleven byte"));
  std::filesystem::create_directory(folder / "folder");
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::size_t limit;
    const char* reason;
  } cases[] = {
      {"missing", folder / "missing", 100, "cannot open"},
      {"folder", folder / "folder", 100, "not a regular file"},
      {"one byte over the limit", folder / "eleven", 10, "larger than 10 bytes"},
  };
  for (const Case& c : cases) {
    const auto read = platform::files::ReadAll(c.path, c.limit);
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.name << ": " << read.error();
    EXPECT_NE(read.error().find(c.path.string()), std::string::npos) << c.name << ": " << read.error();
  }
  // The limit is inclusive: the file has 11 bytes, so 10 refuses it and 11 reads it.
  EXPECT_TRUE(platform::files::ReadAll(folder / "eleven", 11).ok());
}

TEST(Exists, SeesFilesFoldersAndDanglingLinks) {
  TempFolder folder;
  WriteBytes(folder / "file", Text("x"));
  std::filesystem::create_symlink(folder / "gone", folder / "link");
  EXPECT_TRUE(platform::files::Exists(folder / "file"));
  EXPECT_TRUE(platform::files::Exists(folder.path()));
  // The link's target was never created, yet the name is taken, so it counts as existing.
  EXPECT_TRUE(platform::files::Exists(folder / "link"));
  EXPECT_FALSE(platform::files::Exists(folder / "gone"));
}

}  // namespace
