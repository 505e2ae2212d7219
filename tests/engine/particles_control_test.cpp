// Play, Stop and Clear, with and without children; the game clock; the seed.
#include <vector>

#include "particles_fixture.h"

namespace engine {
namespace {

// Drives one emitter through Play, Stop, Clear, a halted clock and deactivation, and checks each
// by counting particles after whole frames. The counts rest on these settings: 60 a second is one
// particle a frame, and the burst adds 10 at the start of a cycle, so the first frame ends with 11
// and the tenth with 20. The fixture's Start configures and then plays. The seed test instead
// builds a fresh engine for each run, so that nothing but the seed can differ.
ParticleSettings Streaming() {
  ParticleSettings settings = StillSettings();
  settings.rateOverTime = 60;
  settings.bursts = {{0, 10}};
  settings.speed = {1, 1};
  return settings;
}

TEST_F(ParticlesFixture, StopEndsEmissionButLetsParticlesPlayOutAndPlayStartsAgain) {
  ParticleSettings settings = Streaming();
  // Half a second is 30 frames. Nothing has died 15 frames in, while 35 frames after Stop even the
  // last one born is gone.
  settings.lifetime = {0.5f, 0.5f};
  Start(settings);
  Frames(10);
  const int before = Count();
  const Vec2 was = system.particles().front().position;
  system.Stop();
  EXPECT_FALSE(system.isEmitting());
  // Stop ends playing at once, though particles still live; a one-shot whose cycle runs out by
  // itself goes on playing until its last particle dies.
  EXPECT_FALSE(system.isPlaying());
  Frames(5);
  EXPECT_EQ(Count(), before);
  EXPECT_NE(system.particles().front().position, was);  // still moving
  Frames(30);
  EXPECT_EQ(Count(), 0);
  system.Play();  // a played-out effect starts again
  Frames(1);
  // A new cycle: the burst's 10 and the rate's first.
  EXPECT_EQ(Count(), 11);
}

TEST_F(ParticlesFixture, ClearRemovesParticlesButEmissionGoesOn) {
  Start(Streaming());
  Frames(10);
  system.Clear();
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(system.isEmitting());
  Frames(1);
  // 11 here would mean that Clear had restarted the cycle.
  EXPECT_EQ(Count(), 1);  // the rate's next particle; the burst is not repeated
}

TEST_F(ParticlesFixture, StopThenClearLeavesNothing) {
  Start(Streaming());
  Frames(10);
  system.Stop();
  system.Clear();
  Frames(30);
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticlesFixture, PlayRestartsTheCycleOnlyWhenNotEmitting) {
  ParticleSettings settings = StillSettings();
  settings.bursts = {{0, 5}};
  // 12 frames, so the cycle is well over after the 21 run below, while the 100 s lifetime keeps
  // the first five alive to be counted with the second burst.
  settings.duration = 0.2;
  settings.looping = false;
  Start(settings);
  system.Play();  // already emitting: no second start
  Frames(1);
  EXPECT_EQ(Count(), 5);
  Frames(20);  // the cycle is over; the particles still live
  EXPECT_FALSE(system.isEmitting());
  system.Play();
  Frames(1);
  EXPECT_EQ(Count(), 10);
}

TEST_F(ParticlesFixture, StopAndPlayReachChildrenUnlessTold) {
  GameObject& child = engine.scene().CreateObject("child", &emitter);
  child.SetActive(false);  // hidden children are reached too
  ParticleSystem& inner = child.AddComponent<ParticleSystem>();
  inner.Configure(Streaming());
  // The child is configured but never played directly, so its emission can only come from the
  // parent's Play.
  Start(Streaming());
  EXPECT_TRUE(inner.isEmitting());
  system.Stop(false);
  EXPECT_TRUE(inner.isEmitting());
  // Sets the parent emitting again, so that the next Stop has both systems to end.
  system.Play();
  system.Stop();
  EXPECT_FALSE(inner.isEmitting());
  EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticlesFixture, TimeScaleZeroFreezesParticlesAndEmission) {
  Start(Streaming());
  Frames(10);
  // A copy, to compare with the live particles after the frozen frames.
  const std::vector<Particle> frozen(system.particles().begin(), system.particles().end());
  engine.clock().timeScale = 0;
  Frames(30);
  // Fatal on a mismatch, because the loop below indexes the live particles by the copy's size.
  ASSERT_EQ(Count(), static_cast<int>(frozen.size()));
  for (std::size_t i = 0; i < frozen.size(); ++i) {
    EXPECT_EQ(system.particles()[i].position, frozen[i].position);
    EXPECT_EQ(system.particles()[i].age, frozen[i].age);
  }
  engine.clock().timeScale = 1;
  Frames(1);
  // Just one more: the 30 frozen frames are not made up for.
  EXPECT_EQ(Count(), static_cast<int>(frozen.size()) + 1);
}

TEST_F(ParticlesFixture, AnInactiveEmitterIsNotSimulated) {
  Start(Streaming());
  Frames(1);
  emitter.SetActive(false);
  Frames(30);
  EXPECT_EQ(Count(), 11);
  // A particle has age 0 in the frame it is born, and the 30 inactive frames add nothing.
  EXPECT_FLOAT_EQ(system.particles().front().age, 0);
}

std::vector<Particle> ConfettiAfterHalfASecond(std::uint64_t seed) {
  Engine engine(Engine::Options{.seed = seed});
  ParticleSystem& system = engine.scene().CreateObject("confetti").AddComponent<ParticleSystem>();
  system.Load("fx_confetti");
  system.Play();
  for (int i = 0; i < 30; ++i) engine.Step({});
  // Copied out, since the engine and its particles end with this function.
  return {system.particles().begin(), system.particles().end()};
}

bool Same(const std::vector<Particle>& p, const std::vector<Particle>& q) {
  // Must come first, as the loop indexes q by p's size. The values are then compared exactly, with
  // no tolerance: the same seed has to repeat the same arithmetic.
  if (p.size() != q.size()) return false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i].position != q[i].position || p[i].velocity != q[i].velocity || p[i].rotation != q[i].rotation ||
        p[i].size != q[i].size || p[i].lifetime != q[i].lifetime || p[i].color != q[i].color)
      return false;
  return true;
}

TEST(ParticlesSeedTest, SameSeedSameParticlesOtherSeedOthers) {
  const std::vector<Particle> first = ConfettiAfterHalfASecond(7);
  // Two empty runs would count as the same and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(Same(first, ConfettiAfterHalfASecond(7)));
  EXPECT_FALSE(Same(first, ConfettiAfterHalfASecond(8)));
}

}  // namespace
}  // namespace engine
