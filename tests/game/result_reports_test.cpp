// What the result screens learn from the controller and tell it: whether the
// collect may offer its video, and the completed level and the doubled
// payout as analytics events.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/run_fixture.h"
#include "platform/services/advertising.h"
#include "progression/meter_manager.h"
#include "state/gv.h"
#include "traffic/car_manager.h"
#include "ui/display/base_button.h"

namespace {

using testing_support::Sent;
using testing_support::Shown;

// One way to reach the collect. The last row pairs a lost run with a ready video, which shows that
// the offer follows the video and not the win.
struct ReportCase {
  const char* name;
  bool videoReady;
  bool byFullMeter;  // else by a crash without an offer
  bool videoOffered;
  const char* event;  // sent by the time the collect is up
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class ResultReports : public testing_support::RunFixture, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ResultReports, TheCollectHearsTheControllerAndIsHeard) {
  const ReportCase& c = GetParam();
  constexpr int kLevel = 2;
  // The second argument is the number of hearts the player has, here none.
  Core& core = Launch(testing_support::ReturningPlayer(kLevel, 0));
  platform::advertising().SetHasVideos(c.videoReady);
  core.carManager->ClearCars();
  gv::cashCollectedThisLevel = 40;
  // A score equal to the required points completes the level as soon as the meter is updated. The
  // other branch ends the run directly with a score of 4, which leads to the same panel but is
  // reported as a fail.
  if (c.byFullMeter) {
    gv::score = gv::GetPointsRequired();
    core.meterManager->UpdateMeter();
  } else {
    gv::score = 4;
    core.GameEnd();
  }
  // The collect does not open in the same call that ends the run; 2.1 seconds of game time are
  // enough for both ways to bring it up.
  Seconds(2.1);
  ASSERT_TRUE(Shown(core.completePopup));
  EXPECT_EQ(Shown(core.completePopup->x2Button), c.videoOffered);
  // The event carries the level and the cash, so level 2 with 40 collected must end in "Level 2
  // 40", and it must be sent exactly once.
  EXPECT_EQ(Sent(c.event), 1);
}

INSTANTIATE_TEST_SUITE_P(Collects, ResultReports,
                         ::testing::Values(ReportCase{"AWonCollectWithAVideoReady", true, true, true,
                                                      "analytics: progression complete Level 2 40"},
                                           ReportCase{"AWonCollectWithoutAVideo", false, true, false,
                                                      "analytics: progression complete Level 2 40"},
                                           ReportCase{"ALostCollectWithAVideoReady", true, false, true,
                                                      "analytics: progression fail Level 2 40"}),
                         [](const auto& test) { return std::string(test.param.name); });

class DoubledPayout : public testing_support::RunFixture {};

// The event must name the sum after doubling: 40 collected with didCollectDouble set is reported
// as 80. Both values are set before ShowGameOver, and half a second is given for the payout to be
// reported.
TEST_F(DoubledPayout, IsReportedAsTheCashItBrought) {
  Core& core = Launch(testing_support::ReturningPlayer(4));
  gv::cashCollectedThisLevel = 40;
  gv::didCollectDouble = true;
  core.ShowGameOver();
  Seconds(0.5);
  EXPECT_EQ(Sent("analytics: resource source gold 80 collect EndOfLevel"), 1);
}

}  // namespace
