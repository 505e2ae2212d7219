// Boats drift and wrap; spinners turn, slower after a lost run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "traffic/boat_mover.h"
#include "traffic/hazard_parts.h"
#include "traffic/spinner.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

// One run: the boat is put at from, the game steps the given number of frames, and the boat must
// then be at after.
struct BoatCase {
  const char* name;
  const char* direction;
  engine::Vec2 from;   // where the boat is put
  int frames;
  engine::Vec2 after;  // right boats move 0.02 a frame, down boats 0.01
};

void PrintTo(const BoatCase& c, std::ostream* out) { *out << c.name; }

class BoatMotion : public TrafficGame, public ::testing::WithParamInterface<BoatCase> {};

TEST_P(BoatMotion, DriftsAndWraps) {
  const BoatCase& c = GetParam();
  BoatMover* boat = nullptr;
  BoardSpec spec = ParallelBoard();
  spec.finish = [&](BoardBase& b) { boat = &AddBoat(b, {0, 0}, c.direction, false); };
  Start(spec);
  StopTraffic();
  Step(2);
  // The boat is moved after the two start frames, so the frames of the case count from exactly
  // this position.
  boat->transform().SetLocalPosition({c.from.x, c.from.y, 0});
  Step(c.frames);
  // The tolerance is a tenth of the smallest step (0.01), so a single frame too many or too few
  // fails.
  EXPECT_NEAR(boat->transform().localPosition().x, c.after.x, 1e-3f);
  EXPECT_NEAR(boat->transform().localPosition().y, c.after.y, 1e-3f);
}

// Sixty frames carry a right boat 60 * 0.02 = 1.2 units, from -3 to -1.8. From 9.77 one step ends
// at 9.79 and stays; from 9.79 it would end at 9.81 and goes to -16 instead, so the limit lies
// between those two. In the 61-frame case the first frame wraps and the other 60 drift from -16 to
// -14.8. A wrap leaves the other axis alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoatMotion,
    ::testing::Values(BoatCase{"RightForASecond", "right", {-3, 0.5f}, 60, {-1.8f, 0.5f}},
                      BoatCase{"RightShortOfTheEdge", "right", {9.77f, 0.5f}, 1, {9.79f, 0.5f}},
                      BoatCase{"RightPastTheEdge", "right", {9.79f, 0.5f}, 1, {-16, 0.5f}},
                      BoatCase{"RightDriftsOnAfterTheWrap", "right", {9.79f, 0.5f}, 61, {-14.8f, 0.5f}},
                      BoatCase{"DownForASecond", "down", {1, 2}, 60, {1, 1.4f}},
                      BoatCase{"DownShortOfTheEdge", "down", {1, -14.98f}, 1, {1, -14.99f}},
                      BoatCase{"DownJustPastTheEdge", "down", {1, -15.01f}, 1, {1, 10.2f}},
                      BoatCase{"OtherDirectionsStandStill", "left", {1, 2}, 60, {1, 2}}),
    [](const auto& test) { return std::string(test.param.name); });

struct SpinCase {
  const char* name;
  bool easier;
  float degreesPerSecond;
};

void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class SpinnerMotion : public TrafficGame, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinnerMotion, TurnsCounterClockwise) {
  const SpinCase& c = GetParam();
  Spinner* spinner = nullptr;
  BoardSpec spec = ParallelBoard();
  spec.finish = [&](BoardBase& b) { spinner = &AddSpinner(b, {0, 1}); };
  StartOptions options;
  // The switch is on in both cases, so didLose alone decides whether the spinner is slowed.
  options.gameEasierOnLoss = 1;
  options.didLose = c.easier;
  Start(spec, options);
  StopTraffic();
  Step(2);
  const float before = spinner->transform().localRotation.DegreesZ();
  Step(60);
  // The remainder brings the difference into -180..180, so passing through 360 does no harm: from
  // 340 to 30 is -310, which becomes 50. A positive result is a counter-clockwise turn, and as 60
  // frames are one second it is also the speed in degrees per second.
  const float turned = std::remainder(spinner->transform().localRotation.DegreesZ() - before, 360.0f);
  EXPECT_NEAR(turned, c.degreesPerSecond, 0.05f);
  EXPECT_NEAR(spinner->transform().localPosition().y, 1, 1e-4f) << "it turns in place";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinnerMotion,
                         ::testing::Values(SpinCase{"Normally", false, 50}, SpinCase{"AfterALoss", true, 35}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
