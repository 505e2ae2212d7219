// Log lines and the shortest number text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace {

// Checks the logger first with a hand-installed sink and then with nested captures, and the number
// formatter on exact strings. Sink and threshold belong to the log namespace and outlive a test,
// so the log tests save the threshold and put it back or check that it came back.
TEST(LogTest, LinesBelowTheThresholdAreDropped) {
  std::vector<std::string> seen;
  const engine::log::Level threshold = engine::log::Threshold();
  // SetSink hands back the sink it replaces. The lambda holds seen by reference, so it has to be
  // uninstalled before seen goes out of scope.
  engine::log::Sink previous = engine::log::SetSink([&](engine::log::Level, std::string_view line) {
    seen.emplace_back(line);
  });
  engine::log::SetThreshold(engine::log::Level::Warning);
  engine::log::Debug("debug");
  engine::log::Info("info");
  engine::log::Warning("warning");
  engine::log::Error("error");
  // The threshold is inclusive: a Warning line passes a Warning threshold.
  EXPECT_EQ(seen, (std::vector<std::string>{"warning", "error"}));
  engine::log::SetSink(std::move(previous));
  engine::log::SetThreshold(threshold);
}

TEST(LogTest, CaptureSeesDebugLinesAndRestoresTheThreshold) {
  const engine::log::Level threshold = engine::log::Threshold();
  {
    engine::log::Capture capture;
    engine::log::Debug("haptic: selection");
    engine::log::Error("haptic: failure");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].level, engine::log::Level::Debug);
    EXPECT_EQ(capture.Count("haptic"), 2);
    EXPECT_TRUE(capture.Contains("failure"));
    EXPECT_FALSE(capture.Contains("success"));
    {
      engine::log::Capture inner;
      engine::log::Info("inner only");
      EXPECT_EQ(inner.Count("inner only"), 1);
    }
    engine::log::Info("outer again");
    // While inner lives it takes the lines instead of the outer capture; its destructor hands them
    // back.
    EXPECT_EQ(capture.Count("inner only"), 0);
    EXPECT_EQ(capture.Count("outer again"), 1);
  }
  EXPECT_EQ(engine::log::Threshold(), threshold);
}

TEST(NumberTextTest, ShortestTextThatReadsBack) {
  EXPECT_EQ(engine::ShortestText(1.0f), "1");
  EXPECT_EQ(engine::ShortestText(0.5f), "0.5");
  EXPECT_EQ(engine::ShortestText(-2.25), "-2.25");
  EXPECT_EQ(engine::ShortestText(0.1f), "0.1");  // not 0.100000001
  EXPECT_EQ(engine::ShortestText(0.1), "0.1");
  EXPECT_EQ(engine::ShortestText(1234567), "1234567");
}

}  // namespace
