// The run report: nearest-rank percentiles of the frame costs and one JSON
// object with the run's fields and the game's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include <unistd.h>

#include "app/run_report.h"

namespace {

// Samples go in exactly as listed, so an unsorted list reaches Summary unsorted.
nlohmann::json SummaryOf(std::initializer_list<double> samples) {
  app::CostSamples costs;
  for (double sample : samples) costs.Add(sample);
  return costs.Summary();
}

TEST(RunReportTest, PercentilesOfKnownSamples) {
  struct Case {
    const char* name;
    nlohmann::json summary;
    double mean, p50, p99, max;
  };
  app::CostSamples hundred;
  // Descending input makes a percentile taken without sorting come out wrong: p99 would be 2
  // instead of 99.
  for (int i = 100; i >= 1; --i) hundred.Add(i);  // 1 … 100, given in reverse
  app::CostSamples thousand;
  // The mean is (900 × 10 + 100 × 50) / 1000 = 14. Rank 500 falls among the tens and rank 990
  // among the fifties, so p50 is 10 and p99 is 50.
  for (int i = 1; i <= 1000; ++i) thousand.Add(i % 10 == 0 ? 50 : 10);  // 900 × 10, 100 × 50
  // Nearest rank rounds up and picks a real sample: for 1, 3, 5 the median is rank 2, which is 3,
  // and p99 is rank 3, which is 5. Two samples give a p50 of 2, not the 3 that interpolation would
  // give. With no samples every figure is 0, with no division by the count.
  const Case cases[] = {
      {"one to a hundred", hundred.Summary(), 50.5, 50, 99, 100},
      {"three unsorted", SummaryOf({5, 1, 3}), 3, 3, 5, 5},
      {"one sample", SummaryOf({7.5}), 7.5, 7.5, 7.5, 7.5},
      {"two samples", SummaryOf({2, 4}), 3, 2, 4, 4},
      {"a slow tenth", thousand.Summary(), 14, 10, 50, 50},
      {"nothing sampled", app::CostSamples{}.Summary(), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.summary.at("mean").get<double>(), c.mean);
    EXPECT_DOUBLE_EQ(c.summary.at("p50").get<double>(), c.p50);
    EXPECT_DOUBLE_EQ(c.summary.at("p99").get<double>(), c.p99);
    EXPECT_DOUBLE_EQ(c.summary.at("max").get<double>(), c.max);
  }
}

TEST(RunReportTest, JsonCarriesTheRunAndTheGameFields) {
  app::RunReport report;
  report.frames = 90;
  report.gameSeconds = 1.5;
  report.seed = 42;
  report.update.Add(10);
  report.update.Add(30);
  // Set under game but read back below at the top level, beside frames and seed: ToJson merges the
  // game's fields into the one object.
  report.game["clicks"] = 3;
  const nlohmann::json json = report.ToJson();
  EXPECT_EQ(json.at("frames"), 90);
  EXPECT_EQ(json.at("gameSeconds"), 1.5);
  EXPECT_EQ(json.at("seed"), 42);
  EXPECT_EQ(json.at("updateMicros").at("mean"), 20.0);
  EXPECT_EQ(json.at("updateMicros").at("max"), 30.0);
  // No render cost was added, so the summary is still present and reads zero.
  EXPECT_EQ(json.at("renderMicros").at("p99"), 0);
  EXPECT_EQ(json.at("clicks"), 3);
}

TEST(RunReportTest, WritesOneJsonObjectToAFileOrStandardOutput) {
  app::RunReport report;
  report.frames = 3;
  report.game["scene"] = "Game";
  // The process id keeps test processes running at the same time from writing to one another's
  // file.
  const auto path = std::filesystem::temp_directory_path() / ("zt_report_" + std::to_string(::getpid()) + ".json");
  ASSERT_TRUE(report.Write(path.string()));
  std::ifstream in(path);
  // parse throws on anything after the first value, so this also proves the file holds a single
  // object.
  const nlohmann::json read = nlohmann::json::parse(in);
  EXPECT_EQ(read, report.ToJson());
  std::filesystem::remove(path);

  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(report.Write("-"));
  EXPECT_EQ(nlohmann::json::parse(::testing::internal::GetCapturedStdout()), report.ToJson());

  // A file that cannot be opened is reported by the return value, not by an exception.
  EXPECT_FALSE(report.Write("/nonexistent-dir/report.json"));
}

}  // namespace
