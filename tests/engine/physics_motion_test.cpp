// Motion of single bodies against closed-form truths: drag, forces, the
// fixed step, the time scale, teleports and motion constraints.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vec2;

// Box2D's implicit damping: every step of h multiplies by 1 / (1 + h · drag).
double Damped(double v0, double drag, int steps) { return v0 * std::pow(1.0 / (1.0 + kStep * drag), steps); }
// Distance covered: h · Σ v_k for k = 1..n, a geometric series.
double Covered(double v0, double drag, int steps) {
  // With drag 1, r = 60/61 and r / (1 − r) = 60. Starting at 3, after 45 steps r^45 ≈ 0.4753,
  // which leaves a speed of about 1.426 and a distance of 3 · (1 − 0.4753) ≈ 1.574.
  const double r = 1.0 / (1.0 + kStep * drag);
  // Without drag r is 1 and the series formula would divide zero by zero, so that case is plain
  // speed times time.
  return drag == 0 ? v0 * kStep * steps : v0 * kStep * r * (1 - std::pow(r, steps)) / (1 - r);
}

TEST_F(PhysicsTest, DragSlowsByTheClosedFormFactorAndTheTransformFollows) {
  struct Case {
    float drag, angularDrag;
  } cases[] = {{0, 0}, {1, 0}, {20, 0}, {0, 1}, {0.75f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drag " << c.drag << " angular " << c.angularDrag);
    engine::RigidBody& body = Body("mover", {0, 0}, {3, 0});
    body.SetDrag(c.drag);
    body.SetAngularDrag(c.angularDrag);
    body.SetAngularVelocity(30);
    const int steps = 45;
    Frames(steps);
    EXPECT_NEAR(body.velocity().x, Damped(3, c.drag, steps), 1e-4);
    EXPECT_NEAR(body.angularVelocity(), Damped(30, c.angularDrag, steps), 1e-3);
    EXPECT_NEAR(Position(body).x, Covered(3, c.drag, steps), 1e-4);
    EXPECT_NEAR(body.transform().rotation().DegreesZ(), Covered(30, c.angularDrag, steps), 1e-2);
    engine.scene().Destroy(body.gameObject());
  }
}

// A force of 240 on mass 4 gives 240 / 4 / 60 = 1 after one step and adds nothing in the second,
// so it is not carried over. An impulse of 2 on mass 4 gives 0.5 before a step has run. The 2 × 3
// box shows that the mass is the one set, not one derived from area.
TEST_F(PhysicsTest, ForceActsForOneStepAndImpulseAtOnceWhateverTheShapeArea) {
  struct Case {
    engine::ForceMode mode;
    float mass;
    Vec2 size;
    Vec2 push;
    float afterPush, afterOneStep, afterTwoSteps;  // velocity x
  } cases[] = {
      // Δv = F / m · h for one step of 1/60 s; Δv = J / m at once.
      {engine::ForceMode::Force, 4, {1, 1}, {240, 0}, 0, 1, 1},
      {engine::ForceMode::Force, 100, {2, 3}, {600, 0}, 0, 0.1f, 0.1f},
      {engine::ForceMode::Impulse, 4, {1, 1}, {2, 0}, 0.5f, 0.5f, 0.5f},
      {engine::ForceMode::Impulse, 0, {1, 1}, {2e-4f, 0}, 2, 2, 2},  // mass 0 is the minimum mass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mass " << c.mass << " push " << c.push.x);
    engine::RigidBody& body = Body("pushed", {0, 0}, {}, c.size);
    body.SetMass(c.mass);
    Frames(1);  // the collider's shape is built into the body
    body.AddForce(c.push, c.mode);
    EXPECT_NEAR(body.velocity().x, c.afterPush, 1e-5);
    Frames(1);
    EXPECT_NEAR(body.velocity().x, c.afterOneStep, 1e-5);
    Frames(1);
    EXPECT_NEAR(body.velocity().x, c.afterTwoSteps, 1e-5);
    engine.scene().Destroy(body.gameObject());
  }
}

// Position and speed are compared exactly while frozen, because no step may run, not even one of
// damping.
TEST_F(PhysicsTest, TimeScaleZeroFreezesMotionUntilItIsRestored) {
  engine::RigidBody& body = Body("mover", {0, 0}, {6, 0});
  body.SetDrag(1);
  Frames(1);
  const Vec2 held = Position(body);
  const float speed = body.velocity().x;
  engine.clock().timeScale = 0;
  Frames(30);
  EXPECT_EQ(Position(body), held);
  EXPECT_EQ(body.velocity().x, speed);
  engine.clock().timeScale = 1;
  Frames(1);
  // Only one step's worth of motion follows: the 30 frozen frames are not caught up. Drag 1 slows
  // the body first, and the position then advances with the slowed velocity.
  EXPECT_NEAR(Position(body).x, held.x + speed / (1 + kStep) * kStep, 1e-5);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  engine::RigidBody& body = Body("mover", {0, 0}, {6, 0});
  Frames(2);
  body.transform().SetPosition({5, -2, 0});
  body.transform().SetRotation(engine::Quat::FromDegreesZ(90));
  Frames(1);
  // One frame at 6 units a second adds 0.1, giving 5.1. The quarter turn does not turn the
  // velocity with it, so y stays at −2.
  EXPECT_NEAR(Position(body).x, 5 + 6 * kStep, 1e-5);
  EXPECT_NEAR(Position(body).y, -2, 1e-5);
  EXPECT_NEAR(body.transform().rotation().DegreesZ(), 90, 1e-3);
  EXPECT_EQ(body.velocity().x, 6);
}

// The hammer spans y from 0.15 to 0.65 and the target reaches 0.5, so the blow lands above the
// target's centre and both pushes and turns it. The faces are 1.25 apart, closed at 8 units a
// second in about 10 of the 30 frames.
TEST_F(PhysicsTest, ConstraintsHoldTheFrozenAxesOfABodyHitOffCentre) {
  struct Case {
    unsigned constraints;
    bool movesX, turns;
  } cases[] = {
      {engine::kConstraintsNone, true, true},
      {engine::kFreezeRotation, true, false},
      {engine::kFreezePositionX, false, true},
      {engine::kFreezeAll, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "constraints " << c.constraints);
    engine::RigidBody& hammer = Body("hammer", {-2, 0.4f}, {8, 0}, {0.5f, 0.5f});
    engine::RigidBody& target = Body("target", {0, 0});
    target.SetConstraints(c.constraints);
    Frames(30);
    // Compares two yes-or-no answers: the thresholds of 0.05 units and 1 degree separate real
    // motion from solver noise, and how far a free target goes does not matter.
    EXPECT_EQ(std::fabs(Position(target).x) > 0.05f, c.movesX);
    EXPECT_EQ(std::fabs(target.transform().rotation().DegreesZ()) > 1, c.turns);
    // A bit test, so it also covers kFreezeAll. A frozen axis must have a velocity of exactly
    // zero, not just a small one.
    if (c.constraints & engine::kFreezePositionX) {
      EXPECT_EQ(target.velocity().x, 0);
    }
    engine.scene().Destroy(hammer.gameObject());
    engine.scene().Destroy(target.gameObject());
  }
}

TEST_F(PhysicsTest, GravityIsZeroByDefaultAndScaledPerBody) {
  EXPECT_EQ(engine.physics().gravity(), (Vec2{0, 0}));
  engine.physics().SetGravity({0, -10});
  engine::RigidBody& falling = Body("falling", {0, 0});
  engine::RigidBody& floating = Body("floating", {5, 0});
  floating.SetGravityScale(0);
  // One second at −10 gives −10. The bodies stand 5 units apart, so neither disturbs the other.
  Frames(60);
  EXPECT_NEAR(falling.velocity().y, -10, 1e-3);
  EXPECT_EQ(floating.velocity().y, 0);
}

// Bodies under a turned and scaled object, or under another body, each keep to their own path in the world:
// the transforms under a parent follow what the parent is at that moment.
TEST_F(PhysicsTest, BodiesUnderAParentFollowTheirOwnPathsInTheWorld) {
  for (const bool parentIsABody : {false, true}) {
    SCOPED_TRACE(parentIsABody ? "under a moving body" : "under a turned, scaled object");
    engine::GameObject& parent = Object("parent", {1, 2});
    parent.transform().localRotation = engine::Quat::FromDegreesZ(30);
    parent.transform().localScale = {2, 2, 1};
    // The parent body gets no collider, so it can influence the children only through the
    // transform hierarchy, not by touching them.
    if (parentIsABody) parent.AddComponent<engine::RigidBody>().SetVelocity({3, -1});
    // Starts and velocities are in world terms, and the paths do not cross. The second child, for
    // example, goes from (4, 1) to (4, 0.25) in the half second simulated.
    const struct {
      Vec2 start, velocity;
    } children[] = {{{0, 0}, {2, 0}}, {{4, 1}, {0, -1.5f}}, {{-3, 2}, {-1, 1}}};
    std::vector<engine::RigidBody*> bodies;
    for (const auto& child : children) {
      engine::GameObject& object = Object("child", child.start, &parent);
      object.AddComponent<engine::BoxCollider>().size = {0.2f, 0.2f};
      bodies.push_back(&object.AddComponent<engine::RigidBody>());
      bodies.back()->SetVelocity(child.velocity);
    }
    Frames(30);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      // The parent's turn, scale and velocity are absent from this on purpose: if one of them
      // leaked into a child's path, the result would miss this straight line.
      const Vec2 expected = children[i].start + children[i].velocity * (30 * kStep);
      EXPECT_NEAR(Position(*bodies[i]).x, expected.x, 1e-3) << i;
      EXPECT_NEAR(Position(*bodies[i]).y, expected.y, 1e-3) << i;
    }
    engine.scene().Destroy(parent);
  }
}

}  // namespace
}  // namespace physics_test
