// Where particles go: launch in the emitter's pose, gravity, drag, and the simulation space.
#include <cmath>
#include <ostream>

#include "particles_fixture.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;

struct SpaceCase {
  SimulationSpace space;
  Vec2 expected;  // of the one particle, in its space, a second after the emitter moved away
  friend std::ostream& operator<<(std::ostream& out, const SpaceCase& c) {
    return out << (c.space == SimulationSpace::World ? "world" : "local");
  }
};

class SpaceTest : public ParticlesFixture, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(SpaceTest, ParticleIsLaunchedInTheEmittersPoseAndKeptInItsSpace) {
  ParticleSettings settings = StillSettings();
  settings.space = GetParam().space;
  settings.bursts = {{0, 1}};
  settings.direction = {0, 0};
  settings.speed = {1, 1};
  settings.size = {0.2f, 0.2f};
  emitter.transform().SetLocalPosition({1, 2, 0});
  emitter.transform().localRotation = Quat::FromDegreesZ(90);
  emitter.transform().localScale = {2, 2, 1};
  Start(settings);
  Frames(1);  // born here
  emitter.transform().SetLocalPosition({-3, 0, 0});  // the emitter drives off
  Frames(60);
  const Particle& p = system.particles().front();
  EXPECT_NEAR(p.position.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(p.position.y, GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Spaces, SpaceTest,
                         ::testing::Values(
                             // Own axes: along +x at 1 unit a second.
                             SpaceCase{SimulationSpace::Local, {1, 0}},
                             // Born at (1, 2); +x turned to +y and doubled: 2 units a second up; left behind.
                             SpaceCase{SimulationSpace::World, {1, 4}}));

TEST_F(ParticlesFixture, WorldParticleTakesTheEmittersTurnAndScale) {
  ParticleSettings settings = StillSettings();
  settings.space = SimulationSpace::World;
  settings.bursts = {{0, 1}};
  settings.size = {0.2f, 0.2f};
  settings.rotation = {10, 10};
  emitter.transform().localRotation = Quat::FromDegreesZ(90);
  emitter.transform().localScale = {2, 2, 1};
  Start(settings);
  Frames(1);
  EXPECT_NEAR(system.particles().front().size, 0.4f, 1e-5f);
  EXPECT_NEAR(system.particles().front().rotation, 100, 1e-3f);
}

struct ForceCase {
  const char* name;
  Vec2 gravity;
  float drag, speed;
  Vec2 velocity;  // after the 60 frames that follow birth
  friend std::ostream& operator<<(std::ostream& out, const ForceCase& c) { return out << c.name; }
};

class ForceTest : public ParticlesFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, VelocityAfterOneSecond) {
  const ForceCase& c = GetParam();
  ParticleSettings settings = StillSettings();
  settings.bursts = {{0, 1}};
  settings.direction = {0, 0};
  settings.speed = {c.speed, c.speed};
  settings.gravity = c.gravity;
  settings.drag = c.drag;
  Start(settings);
  Frames(61);
  const Particle& p = system.particles().front();
  EXPECT_NEAR(p.velocity.x, c.velocity.x, 1e-4f);
  EXPECT_NEAR(p.velocity.y, c.velocity.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Forces, ForceTest,
                         ::testing::Values(ForceCase{"none", {}, 0, 2, {2, 0}},
                                           ForceCase{"gravity", {0, -10}, 0, 2, {2, -10}},
                                           ForceCase{"drag", {}, 1, 2, {2 / std::exp(1.0f), 0}}));

TEST_F(ParticlesFixture, FallsUnderGravityStepByStep) {
  ParticleSettings settings = StillSettings();
  settings.bursts = {{0, 1}};
  settings.gravity = {0, -10};
  Start(settings);
  Frames(61);
  // Each step takes the new velocity: y = −10 Δt² (1 + 2 + … + 60).
  EXPECT_NEAR(system.particles().front().position.y, -10 * kStep * kStep * 1830, 1e-4f);
}

}  // namespace
}  // namespace engine
