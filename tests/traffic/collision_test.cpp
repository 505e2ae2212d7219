// What a contact of a vehicle means: a crash that ends the run, a bump in the
// same stream, a near miss, or nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/crash_static.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr float kSpeed = 1.2f;

// Lane 0 goes up and lane 1 goes right; vehicles on them meet at `meet`
// about 1.25 s after they start. Names may make them one stream.
BoardSpec CrossingAt(engine::Vec2 meet, const char* upName = "up", const char* rightName = "right") {
  BoardSpec spec;
  spec.lanes = {{upName, {meet.x, meet.y - 1.5f}, {0, 1}, {meet.x, 9}},
                {rightName, {meet.x - 1.5f, meet.y}, {1, 0}, {9, meet.y}}};
  return spec;
}

// A hazard box at the centre of the board.
CrashStatic& AddHazard(BoardBase& board, const char* type, bool trigger) {
  engine::GameObject& object = board.gameObject().scene().CreateObject("hazard", &board.gameObject());
  object.transform().SetLocalPosition({0, 0, 0});
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = {0.6f, 0.6f};
  box.isTrigger = trigger;
  CrashStatic& hazard = object.AddComponent<CrashStatic>();
  hazard.CrashType = type;
  return hazard;
}

class Collision : public TrafficGame {
 protected:
  void Begin(const BoardSpec& spec) {
    Start(spec);
    StopTraffic();
  }
  // Runs until either vehicle has crashed, or for `seconds`.
  void RunContact(const Car& a, const Car& b, double seconds = 3) {
    RunUntil([&] { return a.crashed || b.crashed; }, seconds);
    Step(2);  // the other side's handler and the frame after
  }
};

struct OutcomeCase {
  const char* name;
  engine::Vec2 meet;
  const char* upName;
  const char* rightName;
  bool levelComplete;
  bool upCrashes, rightCrashes;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class CollisionOutcome : public Collision, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(CollisionOutcome, CrashesOrLeavesAlone) {
  const OutcomeCase& c = GetParam();
  Begin(CrossingAt(c.meet, c.upName, c.rightName));
  gv::levelIsComplete = c.levelComplete;
  Car& up = Place(0, lane(0), kSpeed);
  Car& right = Place(1, lane(1), kSpeed);
  RunContact(up, right);
  RunFor(1);
  EXPECT_EQ(up.crashed, c.upCrashes);
  EXPECT_EQ(right.crashed, c.rightCrashes);
  const int crashes = (c.upCrashes ? 1 : 0) + (c.rightCrashes ? 1 : 0);
  EXPECT_EQ(manager().stats.crashes, crashes);
  EXPECT_EQ(core().gameIsOver, crashes > 0) << "a crash ends the run";
  if (c.upCrashes) {
    EXPECT_FLOAT_EQ(up.body->drag(), 0.75f);
    EXPECT_EQ(up.body->constraints(), engine::kConstraintsNone) << "a crashed vehicle turns freely";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CollisionOutcome,
    ::testing::Values(OutcomeCase{"DifferentStreams", {0, 0}, "up", "right", false, true, true},
                      OutcomeCase{"SuffixedNamesAreOtherStreams", {0, 0}, "up", "up2", false, true, true},
                      OutcomeCase{"OutsideTheCentralArea", {3.2f, 0}, "up", "right", false, false, false},
                      OutcomeCase{"BelowTheCentralArea", {0, -3.9f}, "up", "right", false, false, false},
                      OutcomeCase{"AfterTheGoalWasReached", {0, 0}, "up", "right", true, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Same stream on one line: the fast one behind catches the slow one at about (1, 1).
struct Column {
  Car* behind;
  Car* ahead;
};

class Bump : public Collision {
 protected:
  // `behindSlot` and `aheadSlot` are pool slots; which handler of a contact runs first follows them.
  Column Start2(float behindSpeed, float aheadSpeed, std::size_t behindSlot = 0, std::size_t aheadSlot = 1,
                bool iced = false) {
    BoardSpec spec;
    spec.lanes = {{"up", {1, -0.6f}, {0, 1}, {1, 9}}, {"up", {1, 0.6f}, {0, 1}, {1, 9}}};
    spec.finish = [iced](BoardBase& b) {
      for (CarSpawn* l : b.carSpawners) l->icedRoad = iced;
    };
    Begin(spec);
    return {&Place(behindSlot, lane(0), behindSpeed), &Place(aheadSlot, lane(1), aheadSpeed)};
  }
  // Steps until a vehicle that drove at a steady speed is no longer at it.
  void RunUntilTouch(const Car& steady) {
    const engine::Vec2 own = steady.body->velocity();
    ASSERT_TRUE(RunUntil([&] { return steady.body->velocity() != own; }, 3)) << "they never touched";
  }
};

TEST_F(Bump, NeitherBrakedEachTakesTheOthersSavedVelocityATenthFaster) {
  auto [behind, ahead] = Start2(2, 0.5f);
  RunUntilTouch(*ahead);
  EXPECT_FALSE(behind->crashed || ahead->crashed);
  EXPECT_FALSE(core().gameIsOver);
  EXPECT_NEAR(ahead->body->velocity().y, 2 * 1.1f, 1e-4f);
  // The lane gives the one behind its 0.1 of this frame back already.
  EXPECT_NEAR(behind->body->velocity().y, 0.5f * 1.1f + 0.1f, 1e-4f);
}

// The braked one ahead is hit from behind; each side's outcome comes from what the other had before the
// contact, whichever handler runs first.
struct BrakedBumpCase {
  const char* name;
  std::size_t behindSlot, aheadSlot;
  bool behindBraked;  // then on iced lanes, so it slides on into the one ahead
  float behindVelocity, behindSaved;
  float aheadVelocity, aheadSaved;
};

void PrintTo(const BrakedBumpCase& c, std::ostream* out) { *out << c.name; }

class BrakedBump : public Bump, public ::testing::WithParamInterface<BrakedBumpCase> {};

TEST_P(BrakedBump, StopsTheBrakedAndLeavesItFasterWhenReleasedInEitherOrder) {
  const BrakedBumpCase& c = GetParam();
  auto [behind, ahead] = Start2(2, 0.5f, c.behindSlot, c.aheadSlot, c.behindBraked);
  ahead->CarTapped(false);
  if (c.behindBraked) behind->CarTapped(false);
  const engine::Vec2 aheadSaved = ahead->savedVelocity;
  ASSERT_TRUE(RunUntil([&] { return ahead->savedVelocity != aheadSaved; }, 3)) << "they never touched";
  EXPECT_NEAR(behind->body->velocity().y, c.behindVelocity, 1e-4f);
  EXPECT_NEAR(behind->savedVelocity.y, c.behindSaved, 1e-4f);
  EXPECT_NEAR(ahead->body->velocity().y, c.aheadVelocity, 1e-4f);
  EXPECT_NEAR(ahead->savedVelocity.y, c.aheadSaved, 1e-4f);
  EXPECT_FALSE(behind->crashed || ahead->crashed);
}

// A driving one takes the braked one's saved velocity unscaled, and the lane gives it its 0.1 of this frame.
INSTANTIATE_TEST_SUITE_P(
    Orders, BrakedBump,
    ::testing::Values(BrakedBumpCase{"AheadBraked", 0, 1, false, 0.5f + 0.1f, 2, 0, 2 * 1.1f},
                      BrakedBumpCase{"AheadBrakedSlotsSwapped", 1, 0, false, 0.5f + 0.1f, 2, 0, 2 * 1.1f},
                      BrakedBumpCase{"BothBraked", 0, 1, true, 0, 0.5f * 1.1f, 0, 2 * 1.1f},
                      BrakedBumpCase{"BothBrakedSlotsSwapped", 1, 0, true, 0, 0.5f * 1.1f, 0, 2 * 1.1f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Bump, RunningIntoACrashedVehicleOfTheSameStreamCrashes) {
  auto [behind, ahead] = Start2(2, 0.5f);
  ahead->CrashResult();
  RunContact(*behind, *behind);
  EXPECT_TRUE(behind->crashed);
  EXPECT_EQ(manager().stats.crashes, 2);
}

struct HoleCase {
  const char* name;
  bool trigger;
  double seconds;
  engine::Color colour;
  engine::Vec3 scale;
};

void PrintTo(const HoleCase& c, std::ostream* out) { *out << c.name; }

class Hole : public Collision, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(Hole, SinksTheVehicleEvenAfterTheGoalAndTheNextSendRestoresItsLook) {
  const HoleCase& c = GetParam();
  BoardSpec spec;
  spec.lanes = {{"up", {0, -1.5f}, {0, 1}, {0, 9}}};
  spec.finish = [&c](BoardBase& b) { AddHazard(b, CrashStatic::kHole, c.trigger); };
  Begin(spec);
  // A trigger hole takes vehicles after the goal too; a solid one does not.
  gv::levelIsComplete = c.trigger;
  const std::size_t next = static_cast<std::size_t>(manager().carLoc);
  Car& car = Place(next, lane(0), kSpeed);
  ASSERT_TRUE(RunUntil([&] { return car.crashed; }, 3));
  RunFor(c.seconds + 0.1);
  EXPECT_NEAR(car.renderer->color.r, c.colour.r, 1e-3f);
  EXPECT_NEAR(car.renderer->color.g, c.colour.g, 1e-3f);
  EXPECT_NEAR(car.renderer->color.b, c.colour.b, 1e-3f);
  EXPECT_NEAR(car.transform().localScale.x, c.scale.x, 1e-4f);
  EXPECT_NEAR(car.transform().localScale.y, c.scale.y, 1e-4f);

  core().gameIsOver = false;
  gv::levelIsComplete = false;
  manager().SendCar();
  ASSERT_EQ(manager().cars[next], &car);
  EXPECT_EQ(car.renderer->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(car.transform().localScale.y, CarManager::kVehicleScale);
  EXPECT_FALSE(car.crashed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Hole,
    ::testing::Values(HoleCase{"Trigger", true, 2, {0x28 / 255.f, 0x25 / 255.f, 0x14 / 255.f, 1}, {0, 0.2f, 0}},
                      HoleCase{"Solid", false, 3, {0, 0, 0, 1}, {0, 0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

class IgnoredCollider : public Collision, public ::testing::WithParamInterface<bool> {};

TEST_P(IgnoredCollider, LetsSentVehiclesThroughAnObstacleTheBoardLists) {
  const bool listed = GetParam();
  BoardSpec spec;
  spec.lanes = {{"up", {0, -1.5f}, {0, 1}, {0, 9}}};
  spec.finish = [listed](BoardBase& b) {
    CrashStatic& wall = AddHazard(b, "wall", false);
    if (listed) b.ignoreColliders.push_back(&wall.gameObject());
  };
  Begin(spec);
  Car& car = *manager().cars[static_cast<std::size_t>(manager().carLoc)];
  manager().SendCar();  // the send makes the vehicle ignore the listed colliders
  RunFor(3);
  EXPECT_EQ(car.crashed, !listed);
  EXPECT_EQ(car.transform().position().y > 0.5f, listed) << "through the wall, or stopped by it";
}

INSTANTIATE_TEST_SUITE_P(Listing, IgnoredCollider, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "Listed" : "NotListed"); });

TEST_F(Collision, ANearMissIsReportedOncePerSend) {
  // Two vehicles going right pass just above the one going up, one after the other.
  BoardSpec spec;
  spec.lanes = {{"up", {0, -2}, {0, 1}, {0, 9}},
                {"right", {-2.2f, -1.6f}, {1, 0}, {9, -1.6f}},
                {"right", {-3.2f, -1.6f}, {1, 0}, {9, -1.6f}}};
  Begin(spec);
  Car& up = Place(0, lane(0), 0.05f);
  Car& first = Place(1, lane(1), 2);
  Place(2, lane(2), 2);
  ASSERT_TRUE(up.CloseCollider->enabled);
  ASSERT_TRUE(RunUntil([&] { return !up.CloseCollider->enabled; }, 3)) << "no near miss";
  EXPECT_FALSE(first.CloseCollider->enabled) << "both sides of the near miss report it";
  RunFor(2);
  EXPECT_FALSE(up.crashed) << "a near miss, not a crash";
  EXPECT_FALSE(up.CloseCollider->enabled);
}

}  // namespace
}  // namespace traffic_test
