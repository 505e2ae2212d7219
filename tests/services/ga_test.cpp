// Which analytics events GA sends, with which names and values, for every
// combination of the player's consent, the test switch and the play mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "persistence/pd.h"
#include "platform/services/analytics.h"
#include "services/ga.h"
#include "state/gv.h"

namespace {

using Lines = std::vector<std::string>;

class GATest : public ::testing::Test {
 protected:
  GATest() { ResetAll(); }
  ~GATest() override { ResetAll(); }

  // The stand-in SDK started, as if the consent had been given at load: what
  // reaches it is what GA decided to send.
  static void ResetAll() {
    pd::Bind(nullptr);
    pd::saveData() = SaveData{};
    gv::ResetForNewGame();
    platform::analytics().Reset();
    platform::analytics().Initialize();
  }

  // What one call sends in the given context.
  static Lines SentBy(const std::function<void()>& call, int analyticsOn, bool testGA,
                      int levelSelectActive) {
    pd::saveData().analyticsOn = analyticsOn;
    gv::testGA = testGA;
    gv::levelSelectActive = levelSelectActive;
    const std::size_t before = platform::analytics().sent().size();
    call();
    const Lines& sent = platform::analytics().sent();
    return Lines(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end());
  }
};

constexpr int kRegularPlay = -1;
constexpr int kReplayedBoard = 7;

// Where an event also goes out, besides with consent in regular play.
enum class AlsoSent { InReplays, InReplaysAndByTestSwitch, Nowhere };
using enum AlsoSent;

TEST_F(GATest, EachOperationSendsItsEventOnlyWhereAllowed) {
  struct Case {
    std::function<void()> send;
    AlsoSent also;
    const char* sent;  // with consent, in regular play; "" for nothing at all
  };
  const Case cases[] = {
      {[] { GA::LogLevelStart(12); }, Nowhere, "analytics: progression start Level 12"},
      {[] { GA::LogLevelComplete(3, 250); }, Nowhere, "analytics: progression complete Level 3 250"},
      {[] { GA::LogLevelFail(0, 0); }, Nowhere, "analytics: progression fail Level 0 0"},
      {[] { GA::LogCustom("UsedHeart", 4); }, InReplaysAndByTestSwitch, "analytics: design UsedHeart 4"},
      {[] { GA::LogCustom("HelpPushed"); }, InReplaysAndByTestSwitch, "analytics: design HelpPushed"},
      {[] { GA::LogCustom("FailLevelOne", 0); }, InReplaysAndByTestSwitch,
       "analytics: design FailLevelOne 0"},
      {[] { GA::LogCustom("TestGA:Page1", -1); }, InReplaysAndByTestSwitch, "analytics: design TestGA:Page1"},
      {[] { GA::LogInfiniteStart(0, false); }, InReplays, "analytics: design InfiniteStart:Level_0"},
      {[] { GA::LogInfiniteStart(3, true); }, InReplays, "analytics: design InfiniteExclusiveStart:Level_3"},
      {[] { GA::LogInfiniteEnd(4, false, 31); }, InReplays, "analytics: design InfiniteEnd:Level_4 31"},
      {[] { GA::LogInfiniteEnd(1, true, 12.5f); }, InReplays,
       "analytics: design InfiniteExclusiveEnd:Level_1 12.5"},
      {[] { GA::LogReplayLevel(6); }, Nowhere, "analytics: design ReplayLevel:Level6"},
      {[] { GA::LogCarPurchase(17, 900); }, InReplays, "analytics: resource sink gold 900 car car_17"},
      {[] { GA::LogCollectGold(120); }, InReplays, "analytics: resource source gold 120 collect EndOfLevel"},
      {[] { GA::LogCollectGold(0); }, InReplays, ""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Lines allowed = *c.sent ? Lines{c.sent} : Lines{};
    for (const int analyticsOn : {0, 1}) {
      for (const bool testGA : {false, true}) {
        for (const int levelSelectActive : {kRegularPlay, kReplayedBoard}) {
          SCOPED_TRACE(::testing::Message()
                       << "case " << i << " \"" << c.sent << "\", analyticsOn " << analyticsOn << ", testGA "
                       << testGA << ", levelSelectActive " << levelSelectActive);
          const bool consented = analyticsOn != 0 || (testGA && c.also == InReplaysAndByTestSwitch);
          const bool inMode = levelSelectActive == kRegularPlay || c.also != Nowhere;
          EXPECT_EQ(SentBy(c.send, analyticsOn, testGA, levelSelectActive),
                    consented && inMode ? allowed : Lines{});
        }
      }
    }
  }
}

}  // namespace
