/*
 * Checks how a file is set aside beside itself under a name made of its own name, a label and a
 * number. MoveAside takes the file away, while CopyAside writes bytes handed to it and leaves the
 * file. Both draw from the same numbering and take the lowest free number, so nothing set aside
 * earlier is overwritten.
 */
#include "platform/files/move_aside.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Text;
using testing_support::WriteBytes;

TEST(MoveAside, NumbersEachFileAndKeepsTheEarlierOnes) {
  TempFolder folder;
  const auto file = folder / "record.gd";
  for (const char* content : {"first", "second", "third"}) {
    WriteBytes(file, Text(content));
    const auto aside = platform::files::MoveAside(file, "damaged");
    ASSERT_TRUE(aside.ok()) << aside.error();
    // The move must leave the name free, since the next round writes a new file there.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_EQ(ReadBytes(folder / "record.gd.damaged-1"), Text("first"));
  EXPECT_EQ(ReadBytes(folder / "record.gd.damaged-2"), Text("second"));
  EXPECT_EQ(ReadBytes(folder / "record.gd.damaged-3"), Text("third"));
}

TEST(MoveAside, TakesTheFirstFreeNumber) {
  TempFolder folder;
  const auto file = folder / "record.gd";
  // Leaves a gap at 1 with 2 taken. The first move fills the gap as damaged-1; the second finds 1
  // and 2 in use and becomes damaged-3.
  WriteBytes(folder / "record.gd.damaged-2", Text("kept"));
  WriteBytes(file, Text("new"));

  const auto aside = platform::files::MoveAside(file, "damaged");
  ASSERT_TRUE(aside.ok()) << aside.error();
  EXPECT_EQ(*aside, folder / "record.gd.damaged-1");
  WriteBytes(file, Text("newer"));
  EXPECT_EQ(*platform::files::MoveAside(file, "damaged"), folder / "record.gd.damaged-3");
  EXPECT_EQ(ReadBytes(folder / "record.gd.damaged-2"), Text("kept"));
}

TEST(CopyAside, KeepsTheBytesUnderTheNextFreeNameAndLeavesTheFile) {
  TempFolder folder;
  const auto file = folder / "record.gd";
  WriteBytes(file, Text("on disk"));
  WriteBytes(folder / "record.gd.damaged-1", Text("kept"));

  // The bytes passed differ from those on disk on purpose: the copy must hold what the caller
  // read, not a second reading of the file.
  const auto copy = platform::files::CopyAside(file, "damaged", Text("as read"));
  ASSERT_TRUE(copy.ok()) << copy.error();
  EXPECT_EQ(*copy, folder / "record.gd.damaged-2");
  EXPECT_EQ(ReadBytes(*copy), Text("as read"));
  EXPECT_EQ(ReadBytes(file), Text("on disk"));
  EXPECT_EQ(ReadBytes(folder / "record.gd.damaged-1"), Text("kept"));
  // The next set-aside file, moved or copied, takes the number after.
  EXPECT_EQ(*platform::files::MoveAside(file, "damaged"), folder / "record.gd.damaged-3");
}

TEST(CopyAside, IntoAMissingFolderIsAnErrorNamingTheCopy) {
  TempFolder folder;
  const auto copy = platform::files::CopyAside(folder / "missing" / "record.gd", "damaged", Text("bytes"));
  ASSERT_FALSE(copy.ok());
  // The error names the copy that could not be made, here with number 1 because nothing in the
  // missing folder takes it.
  EXPECT_NE(copy.error().find("record.gd.damaged-1"), std::string::npos) << copy.error();
}

// With nothing to move there is no new path to return, and the error names the file asked for.
TEST(MoveAside, AMissingFileIsAnError) {
  TempFolder folder;
  const auto aside = platform::files::MoveAside(folder / "missing", "damaged");
  ASSERT_FALSE(aside.ok());
  EXPECT_NE(aside.error().find("missing"), std::string::npos) << aside.error();
}

}  // namespace
