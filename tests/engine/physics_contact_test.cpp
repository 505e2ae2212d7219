// Contact and trigger callbacks: when they come, what they carry, and what
// changes to the scene they survive.
#include <functional>

#include "engine/scene/canvas.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

// Runs an action on the first collision enter.
class OnEnter : public engine::Component, public engine::ContactListener {
 public:
  explicit OnEnter(std::function<void(const engine::Collision&)> action) : action_(std::move(action)) {}
  void OnCollisionEnter(const engine::Collision& collision) override {
    // The action is moved into a local and the member emptied before the call. A second enter then
    // finds nothing to run, and an action that destroys this component's own object does not
    // destroy the callable while it is running.
    if (auto act = std::exchange(action_, nullptr)) act(collision);
  }

 private:
  std::function<void(const engine::Collision&)> action_;
};

// The boxes start with 3 units between their faces and close at 6 units a second, so they meet at
// x = 0 after half a second. The rest of the 120 frames lets them fly apart past their starting
// places.
TEST_F(PhysicsTest, CollidingBoxesReportOneEnterWithPointAndRelativeVelocityThenOneExit) {
  engine::RigidBody& a = Body("a", {-2, 0}, {3, 0});
  engine::RigidBody& b = Body("b", {2, 0}, {-3, 0});
  // Thrown apart by their callbacks, so the contact ends.
  a.gameObject().AddComponent<OnEnter>([&](const engine::Collision&) { a.SetVelocity({-3, 0}); });
  b.gameObject().AddComponent<OnEnter>([&](const engine::Collision&) { b.SetVelocity({3, 0}); });
  Frames(120);
  EXPECT_EQ(Log(a).lines, (Lines{"enter b", "exit b"}));
  EXPECT_EQ(Log(b).lines, (Lines{"enter a", "exit a"}));
  ASSERT_EQ(Log(a).points.size(), 1u);
  EXPECT_NEAR(Log(a).points[0].x, 0, 0.1);
  // The relative velocity is the other's minus one's own: −3 − 3 = −6 for a and 3 − (−3) = 6 for
  // b, both taken before the callbacks change anything.
  EXPECT_NEAR(Log(a).relativeVelocities[0].x, -6, 1e-4);
  EXPECT_NEAR(Log(b).relativeVelocities[0].x, 6, 1e-4);
  EXPECT_LT(Position(a).x, -2);
  EXPECT_GT(Position(b).x, 2);
}

TEST_F(PhysicsTest, TriggersReportBothSidesWithoutPushing) {
  engine::GameObject& gate = Object("gate", {0, 0});
  gate.AddComponent<engine::BoxCollider>().isTrigger = true;  // static: no body
  engine::RigidBody& car = Body("car", {-3, 0}, {6, 0});
  // An object made with Object has no log yet. This call adds one, and it must come before the
  // frames so that the enter is heard.
  Log(gate);
  Log(car);
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    // Compared exactly and after each frame, so that even a push that is later undone would be
    // caught.
    ASSERT_EQ(car.velocity(), (Vec2{6, 0})) << "frame " << frame;
  }
  EXPECT_NEAR(Position(car).x, 3, 1e-4);
  EXPECT_EQ(Log(car).lines, (Lines{"trigger enter gate", "trigger exit gate"}));
  EXPECT_EQ(Log(gate).lines, (Lines{"trigger enter car", "trigger exit car"}));
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughEachOther) {
  struct Case {
    const char* name;
    bool ignore, restore;
    Lines expected;
  } cases[] = {
      {"ignored", true, false, {}},
      {"ignored then restored", true, true, {"enter b"}},
      {"not ignored", false, false, {"enter b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RigidBody& a = Body("a", {-2, 0}, {3, 0});
    engine::RigidBody& b = Body("b", {2, 0}, {-3, 0});
    auto& colliderA = *a.gameObject().GetComponent<engine::BoxCollider>();
    auto& colliderB = *b.gameObject().GetComponent<engine::BoxCollider>();
    if (c.ignore) engine::Physics::IgnoreCollision(colliderA, colliderB);
    // After 10 frames each box has moved 0.5 and 2 of the 3 units between them remain. Restoring
    // the pair here comes before the touch, which is due at about frame 30.
    Frames(10);
    if (c.restore) engine::Physics::IgnoreCollision(colliderA, colliderB, false);
    Frames(50);
    EXPECT_EQ(Log(a).lines, c.expected);
    // Velocity is the second witness: a box that passed through still has exactly 3, while one
    // that was hit does not.
    EXPECT_EQ(a.velocity().x == 3, c.expected.empty());
    // The cases share one engine, so the bodies must go before the next pair is placed on the same
    // spots.
    engine.scene().Destroy(a.gameObject());
    engine.scene().Destroy(b.gameObject());
  }
}

// Centres 0.9 apart with boxes 1 wide overlap by 0.1, so the first frame already reports the
// enter. Ignoring the pair must then produce the exit, although neither box was moved away.
TEST_F(PhysicsTest, IgnoringATouchingPairEndsItsContact) {
  engine::RigidBody& a = Body("a", {0, 0});
  engine::RigidBody& b = Body("b", {0.9f, 0});
  Frames(1);
  engine::Physics::IgnoreCollision(*a.gameObject().GetComponent<engine::Collider>(),
                                   *b.gameObject().GetComponent<engine::Collider>());
  Frames(1);
  EXPECT_EQ(Log(a).lines, (Lines{"enter b", "exit b"}));
}

// The passer crosses the parked body's place half a second into the 60 frames, and would hit it if
// the body were still in the world. By the time the holder is active again, the passer is already
// near x = 3 and out of the way.
TEST_F(PhysicsTest, InactiveBodiesLeaveTheWorldAndReturnWithTheirVelocity) {
  engine::RigidBody& parked = Body("parked", {0, 0}, {0, 1});
  engine::RigidBody& passer = Body("passer", {-3, 0}, {6, 0});
  engine::GameObject* holder = &Object("holder", {0, 0});
  parked.gameObject().SetParent(holder);
  holder->SetActive(false);  // inactive through its parent
  Frames(60);
  EXPECT_TRUE(Log(passer).lines.empty());
  EXPECT_EQ(passer.velocity(), (Vec2{6, 0}));
  EXPECT_EQ(Position(parked), (Vec2{0, 0}));
  holder->SetActive(true);
  Frames(6);
  EXPECT_EQ(parked.velocity(), (Vec2{0, 1}));
  EXPECT_NEAR(Position(parked).y, 6 * kStep, 1e-5);
}

// Walks one collider through five situations: no body above it, a body added to its parent, a move
// to another body, no parent, and a return to the first body while the other is destroyed. One
// frame runs before each reading.
TEST_F(PhysicsTest, AColliderBelongsToTheNearestBodyAboveItAfterEveryChange) {
  engine::GameObject& holder = Object("holder", {0, 0});
  engine::GameObject& box = Object("box", {0, 0}, &holder);
  engine::Collider& collider = box.AddComponent<engine::BoxCollider>();
  engine::RigidBody& other = Body("other", {5, 0});
  Frames(1);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  engine::RigidBody& held = holder.AddComponent<engine::RigidBody>();
  Frames(1);
  EXPECT_EQ(collider.attachedRigidbody(), &held);
  box.SetParent(&other.gameObject());
  Frames(1);
  EXPECT_EQ(collider.attachedRigidbody(), &other);
  box.SetParent(nullptr);
  Frames(1);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  box.SetParent(&holder);
  engine.scene().Destroy(other.gameObject());
  Frames(1);
  EXPECT_EQ(collider.attachedRigidbody(), &held);
}

TEST_F(PhysicsTest, DeactivatingATouchingBodyReportsExitAndReactivatingEnter) {
  engine::RigidBody& a = Body("a", {0, 0});
  engine::RigidBody& b = Body("b", {0.9f, 0});
  Frames(1);
  b.gameObject().SetActive(false);
  Frames(1);
  b.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(Log(a).lines, (Lines{"enter b", "exit b", "enter b"}));
  EXPECT_EQ(Log(b).lines, (Lines{"enter a", "enter a"}));  // inactive, b heard no exit
}

TEST_F(PhysicsTest, DisabledCollidersStopTouchingWhileTheBodyStays) {
  engine::RigidBody& a = Body("a", {0, 0});
  engine::GameObject& sensor = Object("sensor", {0, 0}, &a.gameObject());
  auto& box = sensor.AddComponent<engine::BoxCollider>();
  // The sensor reaches x = 1.5 and a's own box only 0.5, while b spans 1 to 2. So b touches the
  // sensor alone, and the logs hold no collision lines.
  box.size = {3, 3};
  box.isTrigger = true;
  engine::RigidBody& b = Body("b", {1.5f, 0});
  Frames(1);
  EXPECT_EQ(Log(a).lines, (Lines{"trigger enter b"}));  // the body's object hears its child's collider
  box.enabled = false;
  Frames(1);
  EXPECT_EQ(Log(a).lines, (Lines{"trigger enter b", "trigger exit b"}));
  // The other side is named after the object that holds the collider, here the child, not after
  // the object that holds the body.
  EXPECT_EQ(Log(b).lines, (Lines{"trigger enter sensor", "trigger exit sensor"}));
}

// The rider's box starts at x = 0, ahead of b, so a meets it first: a gap of 1 closed at 6 units a
// second takes 1/6 s. The later body comes down only afterwards, and would hit a shape left behind
// by either body.
TEST_F(PhysicsTest, DestroyingObjectsInACallbackIsSafeAndSilencesThem) {
  engine::RigidBody& a = Body("a", {-2, 0}, {3, 0});
  engine::RigidBody& b = Body("b", {2, 0}, {-3, 0});
  engine::GameObject& rider = Object("rider", {0, 0}, &b.gameObject());  // a child collider of b's body
  rider.AddComponent<engine::BoxCollider>();
  engine::Scene& scene = engine.scene();
  // Whichever side hears first destroys both; the other must hear nothing.
  int heard = 0;
  for (engine::RigidBody* side : {&a, &b})
    side->gameObject().AddComponent<OnEnter>([&](const engine::Collision&) {
      ++heard;
      scene.Destroy(a.gameObject());
      scene.Destroy(b.gameObject());
    });
  engine::RigidBody& later = Body("later", {0, 6}, {0, -6});  // through where they met, after
  Log(later);
  Frames(120);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(scene.Find("a"), nullptr);
  EXPECT_EQ(scene.Find("b"), nullptr);
  EXPECT_TRUE(Log(later).lines.empty());
  EXPECT_EQ(later.velocity(), (Vec2{0, -6}));
}

// Creates a body while contacts are being reported, about 1/3 s in. At 30 units a second it covers
// half a unit per frame, so the remaining 40 or so frames are enough to reach the wall, which
// stands between it and a.
TEST_F(PhysicsTest, BodiesAddedInACallbackJoinAtTheNextStep) {
  engine::RigidBody& a = Body("a", {-2, 0}, {3, 0});
  Body("wall", {0, 0});
  engine::RigidBody* added = nullptr;
  a.gameObject().AddComponent<OnEnter>([&](const engine::Collision&) {
    added = &Body("added", {12, 0}, {-30, 0});
  });
  Frames(60);
  // Must hold before the pointer is used below; it stays null if the first collision never came.
  ASSERT_NE(added, nullptr);
  ASSERT_FALSE(Log(*added).lines.empty());
  EXPECT_EQ(Log(*added).lines.front(), "enter wall");
}

// The button is not marked as a trigger and lies across the car's path, so only its place under
// the canvas keeps it from stopping the car.
TEST_F(PhysicsTest, CollidersUnderACanvasAreHitAreasNotObstacles) {
  engine::GameObject& canvas = Object("canvas", {0, 0});
  canvas.AddComponent<engine::Canvas>();
  Object("button", {0, 0}, &canvas).AddComponent<engine::BoxCollider>().size = {2, 2};
  engine::RigidBody& car = Body("car", {-3, 0}, {6, 0});
  Frames(60);
  EXPECT_TRUE(Log(car).lines.empty());
  EXPECT_EQ(car.velocity(), (Vec2{6, 0}));
}

}  // namespace
}  // namespace physics_test
