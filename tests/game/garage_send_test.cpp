// A type bought in the garage is the very next vehicle the board sends once
// the player plays on, and the run's count of sends by type says so.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "game/garage/garage.h"
#include "game/garage_fixture.h"
#include "state/gv.h"
#include "traffic/car_manager.h"

namespace {

// One purchase and the state it starts from: gold is the purse and onboarding how far the garage's
// guide has got.
struct SendCase {
  const char* name;
  std::int64_t gold;
  int onboarding;
  int bought;
};

void PrintTo(const SendCase& c, std::ostream* out) { *out << c.name; }

// The guided type is bought with an empty purse. The last case shifts a 64-bit one, since shifting
// a 32-bit int by 40 is undefined.
const SendCase kSendCases[] = {
    {"TheGuidedType", 0, Garage::kNeverOpened, Garage::kGuidedType},
    {"ALaterPurchase", 40, Garage::kGuideDone, 7},
    {"TheLastType", std::int64_t{1} << 40, Garage::kGuideDone, 113},
};

class GarageSend : public testing_support::GarageFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(GarageSend, TheBoughtTypeIsTheNextVehicleSent) {
  const SendCase& c = GetParam();
  Core& core = OverGameOver(c.gold, c.onboarding);
  OpenGarage();
  PressEntry(c.bought);
  ASSERT_EQ(gv::forcedCar, c.bought);
  PressBack();
  // A reference, so it follows later sends, while the two values below are copies taken before
  // play resumes.
  const TrafficStats& stats = core.carManager->stats;
  const std::map<std::int32_t, int> before = stats.sentByType;
  const int sentBefore = stats.sent;
  PressRetry();
  ASSERT_FALSE(testing_support::Shown(core.gameOver));
  // Waits at most 600 steps of 0.05 s, 30 seconds in all, and stops at the first send.
  for (int step = 0; step < 600 && stats.sent == sentBefore; ++step) Seconds(0.05);
  ASSERT_EQ(stats.sent, sentBefore + 1) << "one vehicle sent";
  // Comparing whole maps also shows that no other type's count moved. A type not sent before
  // starts from zero here.
  std::map<std::int32_t, int> expected = before;
  ++expected[c.bought];
  EXPECT_EQ(stats.sentByType, expected);
  EXPECT_EQ(gv::forcedCar, -1) << "used once";
}

INSTANTIATE_TEST_SUITE_P(Cases, GarageSend, ::testing::ValuesIn(kSendCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
