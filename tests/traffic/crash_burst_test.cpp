// A crash shows where it happened: one burst per crash, at the point of
// contact (a hole, which has none, at the vehicle), still there under reduced
// motion but as the flash alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/crash_burst.h"
#include "traffic/crash_static.h"
#include "traffic/hazard_parts.h"
#include "traffic/traffic_game.h"
#include "traffic/train_spawn.h"

namespace traffic_test {
namespace {

constexpr float kSpeed = 1.2f;

// Where the vehicle it rides on first touched something solid.
class ContactSpy : public engine::Component, public engine::ContactListener {
 public:
  // Stays empty when the vehicle meets nothing but triggers, which report no collision.
  std::optional<engine::Vec2> point;
  void OnCollisionEnter(const engine::Collision& collision) override {
    // Only the first contact counts. Touching goes on after the crash, and a later point would no
    // longer be where the burst belongs.
    if (!point) point = collision.point;
  }
};

void AddTriggerHole(BoardBase& board, engine::Vec2 at) {
  engine::GameObject& object = board.gameObject().scene().CreateObject("hole", &board.gameObject());
  object.transform().SetLocalPosition({at.x, at.y, 0});
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = {0.6f, 0.6f};
  // As a trigger the hole gives no contact point, which is why its case compares the burst with
  // the vehicle's own position.
  box.isTrigger = true;
  object.AddComponent<CrashStatic>().CrashType = CrashStatic::kHole;
}

struct CrashCase {
  const char* name;
  bool crossingStream;  // a second vehicle comes from the left into the first one's path
  // Null means no hazard, and the board then keeps its default finish step.
  std::function<void(BoardBase&)> hazard;
  bool hasContactPoint;  // else the burst is at the vehicle
  bool reducedMotion;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

// Hazards sit at y 0.4 on the first lane, which starts at y -1.5 and runs up through x 0, so the
// vehicle drives straight into them. Each row changes one thing: what is hit, whether a contact
// point exists, or the motion setting.
const CrashCase kCases[] = {
    {"TwoStreams", true, nullptr, true, false},
    {"TwoStreamsReducedMotion", true, nullptr, true, true},
    {"SolidObstacle", false,
     [](BoardBase& b) {
       AddBoat(b, {0, 0.4f}, "none", true);
     },
     true, false},
    {"Train", false,
     [](BoardBase& b) {
       AddTrain(b, {0, 0.4f}, "none", 0);
     },
     true, false},
    {"TriggerHole", false,
     [](BoardBase& b) {
       AddTriggerHole(b, {0, 0.4f});
     },
     false, false},
};

class CrashBurstShown : public TrafficGame, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashBurstShown, OnceAtThePointOfContact) {
  const CrashCase& c = GetParam();
  BoardSpec spec;
  // Both lanes start 1.5 units from the origin, so at equal speed the two vehicles reach it
  // together, after 1.5 / 1.2 = 1.25 s. The second lane exists in every case but carries a vehicle
  // only when crossingStream is set.
  spec.lanes = {{"up", {0, -1.5f}, {0, 1}, {0, 9}}, {"right", {-1.5f, 0}, {1, 0}, {9, 0}}};
  if (c.hazard) spec.finish = c.hazard;
  Start(spec);
  StopTraffic();
  // Set before anything can crash, so that the burst is made under the setting being tested.
  manager().engine().reducedMotion = c.reducedMotion;
  Car& up = Place(0, lane(0), kSpeed);
  if (c.crossingStream) Place(1, lane(1), kSpeed);
  // Has to ride on the vehicle before the contact happens, since it hears only of contacts that
  // begin after it is added.
  ContactSpy& spy = up.gameObject().AddComponent<ContactSpy>();
  ASSERT_TRUE(RunUntil([&] { return up.crashed; }, 3)) << "no crash";
  // Read before the extra steps below, because the vehicle may still move after the crash while
  // the burst should not. In a case that expects a contact point, value() throws if the spy saw
  // none, so the test fails instead of comparing against a made-up point.
  const engine::Vec3 vehicle = up.transform().position();
  const engine::Vec2 expected = c.hasContactPoint ? spy.point.value() : engine::Vec2{vehicle.x, vehicle.y};
  Step(2);  // the other side's handler, and the burst under way

  CrashBurst* shown = manager().gameObject().GetComponent<CrashBurst>();
  ASSERT_NE(shown, nullptr) << "no burst was made";
  int playing = 0;
  for (const CrashBurst::Burst& burst : shown->bursts) {
    // The list may also hold bursts that are not playing; those are skipped, so the count covers
    // only what is on show.
    if (!burst.flash->isPlaying()) continue;
    ++playing;
    const engine::Vec3 at = burst.object->transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    ASSERT_FALSE(burst.flash->particles().empty());
    for (const engine::Particle& p : burst.flash->particles())
      EXPECT_LT(std::hypot(p.position.x - expected.x, p.position.y - expected.y), 0.05f)
          << "the flash stands still";
    // Checks both ways: sparks and debris must be there under normal motion and must be missing
    // under reduced motion. The flash has to have particles in either case.
    EXPECT_EQ(burst.sparks->particles().empty(), c.reducedMotion);
    EXPECT_EQ(burst.debris->particles().empty(), c.reducedMotion);
  }
  EXPECT_EQ(playing, 1) << "one burst a crash, however many vehicles it takes";
}

INSTANTIATE_TEST_SUITE_P(Crashes, CrashBurstShown, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace traffic_test
