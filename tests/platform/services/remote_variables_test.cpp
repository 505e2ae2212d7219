/*
 * Looks up 64-bit integers by name, taking each from a JSON file if it is there and from the
 * caller's default if not. A test writes a file, names it with UseFile, calls Get and then judges
 * the values and the captured log. The file in use is state that outlives a single test, so the
 * fixture resets it on both sides. One fault in a file discards all of its values, and later
 * lookups do not repeat the warning.
 */
#include "platform/services/remote_variables.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

using engine::log::Level;
using platform::remote_variables::Get;
using platform::remote_variables::UseFile;
using testing_support::WriteText;

class RemoteVariablesTest : public testing::Test {
 protected:
  // Clears what an earlier test may have left; the reset in TearDown keeps the next one from using
  // values out of a folder that is gone.
  void SetUp() override { platform::remote_variables::Reset(); }
  void TearDown() override { platform::remote_variables::Reset(); }

  int Warnings() const {
    int count = 0;
    // The comparison adds 0 or 1, and levels above Warning count too.
    for (const auto& line : log.lines()) count += line.level >= Level::Warning;
    return count;
  }

  testing_support::TempFolder folder;
  const std::filesystem::path file = folder / "remote.json";
  engine::log::Capture log;
};

TEST_F(RemoteVariablesTest, WithoutAFileEveryKeyGivesItsDefault) {
  EXPECT_EQ(Get("I_LEVEL_ONE_CLOSE", 1), 1);
  EXPECT_EQ(Get("I_LEVEL_ONE_CLOSE", -7), -7);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(RemoteVariablesTest, AMissingFileIsNoFaultAndGivesDefaults) {
  UseFile(folder / "absent.json");
  EXPECT_EQ(Get("I_GAME_EASIER_ON_LOSS", 3), 3);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(RemoteVariablesTest, FileValuesWinOverDefaultsAndKeepAll64Bits) {
  // Both limits need more than the 53 bits a double holds exactly: read through a double,
  // 9223372036854775807 would be rounded up to 9223372036854775808, which no longer fits.
  WriteText(file, R"({"I_A": 5, "I_MIN": -9223372036854775808, "I_MAX": 9223372036854775807})");
  UseFile(file);
  EXPECT_EQ(Get("I_A", 0), 5);
  EXPECT_EQ(Get("I_MIN", 0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Get("I_MAX", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Get("I_ABSENT", 42), 42);
  EXPECT_TRUE(log.Contains("remote variable I_A = 5"));
  // The check above would also match a line ending in "= 5 (default)", so this one rules out that
  // the default's wording was used for a value from the file.
  EXPECT_FALSE(log.Contains("I_A = 5 (default)"));
  EXPECT_TRUE(log.Contains("remote variable I_ABSENT = 42 (default)"));
}

TEST_F(RemoteVariablesTest, TheFileIsReadOnceUntilPointedAtAgain) {
  WriteText(file, R"({"I_A": 5})");
  UseFile(file);
  ASSERT_EQ(Get("I_A", 0), 5);
  WriteText(file, R"({"I_A": 6})");
  // The file says 6 by now, but the values read earlier are kept. Only another UseFile, even with
  // the same path, makes the next lookup read it again.
  EXPECT_EQ(Get("I_A", 0), 5);
  UseFile(file);
  EXPECT_EQ(Get("I_A", 0), 6);
}

struct BrokenFile {
  const char* name;
  const char* text;
  const char* where;
  friend void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }
};

class BrokenRemoteFileTest : public RemoteVariablesTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenRemoteFileTest, GivesEveryDefaultWithOneLogLine) {
  WriteText(file, GetParam().text);
  UseFile(file);
  // Several of these files hold a good I_A of 1 ahead of the fault, yet the default 10 comes back:
  // nothing read before the fault is kept. Asking again below must not add a second warning.
  EXPECT_EQ(Get("I_A", 10), 10);
  EXPECT_EQ(Get("I_B", 20), 20);
  EXPECT_EQ(Get("I_A", 10), 10);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(log.Count(file.string() + ", " + GetParam().where), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenRemoteFileTest,
    testing::Values(BrokenFile{"BadJson", "{\n  \"I_A\": 1,\n  \"I_B\": 2,,\n}", "line 3, after key \"I_B\""},
                    BrokenFile{"Fraction", "{\"I_A\": 1,\n\"I_B\": 1.5}", "line 2, key \"I_B\""},
                    BrokenFile{"Text", "{\"I_A\": \"1\"}", "line 1, key \"I_A\""},
                    BrokenFile{"Beyond64Bits", "{\"I_A\": 1,\n\n\"I_B\": 9223372036854775808}", "line 3, key \"I_B\""},
                    BrokenFile{"Nested", "{\"I_A\": 1,\n\"I_B\": {\"x\": 2}}", "line 2, key \"I_B\""},
                    BrokenFile{"GivenTwice", "{\"I_A\": 1,\n\"I_A\": 2}", "line 2, key \"I_A\""},
                    BrokenFile{"NotAnObject", "[1, 2]", "line 1"}),
    [](const testing::TestParamInfo<BrokenFile>& test) { return test.param.name; });

}  // namespace
