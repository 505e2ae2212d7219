// The events file's writer, on a thread of its own (the desktop) and by the
// caller as the lines come (a page, which has no threads): the same file, the
// same count, the same stop at the first failure.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/services/analytics_writer.h"
#include "support/temp_folder.h"

namespace {

using platform::AnalyticsWriter;
using Writing = AnalyticsWriter::Writing;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsWriterTest : public ::testing::TestWithParam<Writing> {
 protected:
  testing_support::TempFolder folder_;
};

TEST_P(AnalyticsWriterTest, EveryLineReachesTheFileInOrder) {
  const auto file = folder_ / "made" / "events.jsonl";
  std::vector<std::string> sent;
  {
    AnalyticsWriter writer(file, GetParam());
    for (int i = 0; i < 200; ++i) {
      sent.push_back("{\"n\":" + std::to_string(i) + "}");
      writer.Append(sent.back());
    }
    writer.Flush();
    EXPECT_EQ(writer.linesWritten(), sent.size());
    EXPECT_FALSE(writer.TakeFailure().has_value());
  }
  EXPECT_EQ(LinesOf(file), sent);
}

TEST_P(AnalyticsWriterTest, NothingSentLeavesNoFile) {
  const auto file = folder_ / "events.jsonl";
  { AnalyticsWriter writer(file, GetParam()); }
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_P(AnalyticsWriterTest, TheFirstFailureStopsTheWritingForGood) {
  // A file where the folder should be: the folder cannot be made, whoever runs the test.
  std::ofstream(folder_ / "taken") << "not a folder";
  AnalyticsWriter writer(folder_ / "taken" / "events.jsonl", GetParam());
  writer.Append("{\"n\":1}");
  writer.Flush();
  const auto failure = writer.TakeFailure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("taken"), std::string::npos) << *failure;
  EXPECT_FALSE(writer.TakeFailure().has_value()) << "told once";
  writer.Append("{\"n\":2}");
  writer.Flush();
  EXPECT_EQ(writer.linesWritten(), 0u);
  EXPECT_FALSE(writer.TakeFailure().has_value());
}

INSTANTIATE_TEST_SUITE_P(Writings, AnalyticsWriterTest,
                         ::testing::Values(Writing::OnItsOwnThread, Writing::AsTheyCome),
                         [](const ::testing::TestParamInfo<Writing>& test) {
                           return test.param == Writing::OnItsOwnThread ? "OnItsOwnThread" : "AsTheyCome";
                         });

TEST(AnalyticsWriterAsTheyComeTest, ALineIsInTheFileWhenAppendReturns) {
  testing_support::TempFolder folder;
  AnalyticsWriter writer(folder / "events.jsonl", Writing::AsTheyCome);
  writer.Append("{\"n\":1}");
  EXPECT_EQ(writer.linesWritten(), 1u);
  EXPECT_EQ(LinesOf(folder / "events.jsonl"), std::vector<std::string>{"{\"n\":1}"});
}

}  // namespace
