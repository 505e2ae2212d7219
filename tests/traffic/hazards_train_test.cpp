// Trains: their speed, where they wrap and where they ask for a warning.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "traffic/board_base.h"
#include "traffic/car_manager.h"
#include "traffic/hazard_parts.h"
#include "traffic/traffic_game.h"
#include "traffic/train_spawn.h"

namespace traffic_test {
namespace {

// The board's first regular send raises the ramp by its default step (0.1)
// in the frame the trains start: 1.2 + 0.1 + speedMod 0.8 = 2.1 units a
// second, 0.035 a frame.
constexpr float kSpeedMod = 0.8f;
constexpr float kSpeed = 2.1f;
constexpr float kStep = kSpeed / 60;

// Before the warning point of its direction, so that parking warns nothing.
engine::Vec2 Parking(const std::string& direction) {
  if (direction == "left") return {14, 0.5f};
  if (direction == "up") return {1, -20};
  return {-14, 0.5f};
}

class Trains : public TrafficGame {
 protected:
  void Begin(const std::string& direction, bool easier) {
    BoardSpec spec = ParallelBoard();
    spec.finish = [this, direction](BoardBase& b) { train_ = &AddTrain(b, Parking(direction), direction, kSpeedMod); };
    StartOptions options;
    options.gameEasierOnLoss = easier ? 1 : 0;
    options.didLose = easier;
    Start(spec, options);
    StopTraffic();
    Step(2);  // the train has started
  }
  TrainSpawn& train() const { return *train_; }
  engine::Vec3 At() const { return train_->transform().localPosition(); }
  void Put(engine::Vec2 at) { train_->transform().SetLocalPosition({at.x, at.y, 0}); }

 private:
  TrainSpawn* train_ = nullptr;
};

TEST_F(Trains, KeepTheSpeedTheyStartWith) {
  Begin("right", false);
  manager().speedIncrementer = 1;  // a later ramp does not reach the train
  const float x = At().x;
  Step(60);
  EXPECT_NEAR(At().x - x, kSpeed, 1e-3f);
  EXPECT_FLOAT_EQ(At().y, 0.5f);
}

struct WrapCase {
  const char* name;
  const char* direction;
  bool easier;
  engine::Vec2 from;   // where the train is put
  engine::Vec2 after;  // where it is one frame later
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class TrainWrap : public Trains, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TrainWrap, RestartsOnlyPastItsFarLimit) {
  const WrapCase& c = GetParam();
  Begin(c.direction, c.easier);
  Put(c.from);
  Step();
  EXPECT_NEAR(At().x, c.after.x, 1e-4f);
  EXPECT_NEAR(At().y, c.after.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrainWrap,
    ::testing::Values(
        WrapCase{"RightPastTheLimit", "right", false, {30.80f, 0.5f}, {-14.85f, 0.5f}},
        WrapCase{"RightShortOfTheLimit", "right", false, {30.77f, 0.5f}, {30.77f + kStep, 0.5f}},
        WrapCase{"RightAfterALossGoesFurther", "right", true, {30.80f, 0.5f}, {30.80f + kStep, 0.5f}},
        WrapCase{"RightAfterALossPastItsLimit", "right", true, {45.80f, 0.5f}, {-14.85f, 0.5f}},
        WrapCase{"LeftPastTheLimit", "left", false, {-30.80f, 0.5f}, {14.85f, 0.5f}},
        WrapCase{"LeftAfterALossGoesFurther", "left", true, {-30.80f, 0.5f}, {-30.80f - kStep, 0.5f}},
        WrapCase{"UpPastTheLimit", "up", false, {1, 18.98f}, {1, -29}},
        WrapCase{"UpAfterALossGoesFurther", "up", true, {1, 18.98f}, {1, 18.98f + kStep}},
        WrapCase{"UpAfterALossPastItsLimit", "up", true, {1, 33.98f}, {1, -29}},
        WrapCase{"CircleStandsStill", "circle", false, {30.80f, 0.5f}, {30.80f, 0.5f}},
        WrapCase{"NoDirectionStandsStill", "", false, {30.80f, 0.5f}, {30.80f, 0.5f}}),
    [](const auto& test) { return std::string(test.param.name); });

struct WarnCase {
  const char* name;
  const char* direction;
  engine::Vec2 from;
  bool warns;  // within the one frame after being put there
};

void PrintTo(const WarnCase& c, std::ostream* out) { *out << c.name; }

class TrainWarning : public Trains, public ::testing::WithParamInterface<WarnCase> {};

// The board swallows the first request, so a request shows as a cleared skipFirstDanger.
TEST_P(TrainWarning, AsksOnceAsItPassesItsWarningPoint) {
  const WarnCase& c = GetParam();
  Begin(c.direction, false);
  Put(c.from);
  Step();
  EXPECT_EQ(train().canFlash, !c.warns);
  EXPECT_EQ(board().skipFirstDanger, !c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrainWarning,
                         ::testing::Values(WarnCase{"RightJustShort", "right", {-11.05f, 0.5f}, false},
                                           WarnCase{"RightPassing", "right", {-11.02f, 0.5f}, true},
                                           WarnCase{"LeftJustShort", "left", {11.05f, 0.5f}, false},
                                           WarnCase{"LeftPassing", "left", {11.02f, 0.5f}, true},
                                           WarnCase{"UpJustShort", "up", {1, -16.05f}, false},
                                           WarnCase{"UpPassing", "up", {1, -16.02f}, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Trains, RearmAtTheWrapAndWarnAgainOnTheNextPass) {
  Begin("right", false);
  Put({-11.02f, 0.5f});
  Step();
  ASSERT_FALSE(train().canFlash);
  Put({30.80f, 0.5f});
  Step();
  EXPECT_TRUE(train().canFlash) << "re-armed by the wrap";
  // From -14.85 the warning point is 3.85 units, 110 frames, away.
  Step(109);
  EXPECT_TRUE(train().canFlash);
  Step(2);
  EXPECT_FALSE(train().canFlash);
}

}  // namespace
}  // namespace traffic_test
