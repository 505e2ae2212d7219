/*
 * Checks where the data folder is placed from the environment, and that creating a folder works
 * for nested and existing paths but reports an error under a regular file.
 */
#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ScopedVariable;
using testing_support::TempFolder;

// Only an absolute XDG_DATA_HOME is followed; unset, empty and relative values all fall back to
// .local/share under HOME.
TEST(DefaultDataFolder, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  } cases[] = {
      {"/data/xdg", "/data/xdg/zoomtown"},
      {nullptr, "/home/player/.local/share/zoomtown"},
      {"", "/home/player/.local/share/zoomtown"},
      {"relative/xdg", "/home/player/.local/share/zoomtown"},
  };
  const ScopedVariable home("HOME", "/home/player");
  for (const Case& c : cases) {
    // A null value stands for the variable being unset, which is a different case from its being
    // empty.
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    const auto folder = platform::files::DefaultDataFolder();
    ASSERT_TRUE(folder.ok()) << folder.error();
    EXPECT_EQ(*folder, c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(CreateFolder, MakesMissingParentsAndAcceptsAnExistingFolder) {
  TempFolder folder;
  const auto nested = folder / "a" / "b" / "zoomtown";
  ASSERT_TRUE(platform::files::CreateFolder(nested).ok());
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // Creating it again succeeds, so a caller need not check first whether the folder is there.
  EXPECT_TRUE(platform::files::CreateFolder(nested).ok());
}

TEST(CreateFolder, FailsUnderARegularFile) {
  TempFolder folder;
  // A regular file where a parent folder is needed cannot be passed through, so creation has to
  // fail.
  testing_support::WriteBytes(folder / "file", {});
  const auto created = platform::files::CreateFolder(folder / "file" / "zoomtown");
  ASSERT_FALSE(created.ok());
  EXPECT_NE(created.error().find("zoomtown"), std::string::npos) << created.error();
}

}  // namespace
