// How many particles there are, frame by frame: rate, bursts, cycles, the pool, lifetime.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "particles_fixture.h"

namespace engine {
namespace {

// Particles alive after `frames` of an effect with that cycle.
class EmissionTest : public ParticlesFixture {
 protected:
  int CountAfter(ParticleSettings settings, bool looping, double duration, int frames) {
    settings.looping = looping;
    settings.duration = duration;
    Start(settings);
    Frames(frames);
    return Count();
  }
};

struct RateCase {
  float rate;  // per second
  bool looping;
  double duration;
  int frames;
  int expected;  // worked out as floor(rate × emitting time)
  friend std::ostream& operator<<(std::ostream& out, const RateCase& c) {
    return out << c.rate << "/s for " << c.frames << " frames" << (c.looping ? "" : " once");
  }
};

class RateTest : public EmissionTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, EmitsEveryParticleDueByNow) {
  const RateCase& c = GetParam();
  ParticleSettings settings = StillSettings();
  settings.rateOverTime = c.rate;
  EXPECT_EQ(CountAfter(settings, c.looping, c.duration, c.frames), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rates, RateTest,
                         ::testing::Values(RateCase{10, true, 1, 5, 0},     // 0.83
                                           RateCase{10, true, 1, 6, 1},     // exactly 1 at 0.1 s
                                           RateCase{10, true, 1, 60, 10},   // exactly 10 at 1 s
                                           RateCase{10, true, 1, 150, 25},  // cycles do not reset the rate
                                           RateCase{30, true, 1, 1, 0},     // 0.5
                                           RateCase{30, true, 1, 3, 1},     // 1.5
                                           RateCase{90, true, 1, 1, 1},     // 1.5
                                           RateCase{90, true, 1, 2, 3},     // 3
                                           RateCase{7, true, 1, 120, 14},
                                           RateCase{10, false, 0.5, 60, 5},   // emission ends with the cycle
                                           RateCase{10, false, 0.5, 29, 4}));  // 4.83

struct BurstCase {
  const char* name;
  std::vector<Burst> bursts;
  bool looping;
  double duration;
  int frames;
  int expected;
  friend std::ostream& operator<<(std::ostream& out, const BurstCase& c) { return out << c.name; }
};

class BurstTest : public EmissionTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTest, FiresWhenItsTimeInTheCycleComes) {
  const BurstCase& c = GetParam();
  ParticleSettings settings = StillSettings();
  settings.bursts = c.bursts;
  EXPECT_EQ(CountAfter(settings, c.looping, c.duration, c.frames), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, BurstTest,
    ::testing::Values(BurstCase{"at start, first frame", {{0, 5}}, false, 1, 1, 5},
                      BurstCase{"at start, once only", {{0, 5}}, false, 1, 120, 5},
                      BurstCase{"looping, before the second cycle", {{0, 5}}, true, 1, 60, 5},
                      BurstCase{"looping, second cycle", {{0, 5}}, true, 1, 61, 10},
                      BurstCase{"half a second in, not yet", {{0.5, 3}}, false, 1, 30, 0},
                      BurstCase{"half a second in", {{0.5, 3}}, false, 1, 31, 3},
                      BurstCase{"two bursts over two cycles", {{0, 2}, {0.25, 4}}, true, 0.5, 60, 12}),
    [](const auto& test) {
      std::string name = test.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(ParticlesFixture, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSettings settings = StillSettings();
  settings.bursts = {{0, 3}};
  settings.lifetime = {0.51f, 0.51f};
  settings.looping = false;
  settings.duration = 0.1;
  Start(settings);
  Frames(31);  // born in the first frame, 0.5 s old now
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(system.isPlaying());
  Frames(1);
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(system.isPlaying());  // a finished one-shot stops by itself
}

TEST_F(ParticlesFixture, PoolNeverGrowsButIsReusedAsParticlesDie) {
  ParticleSettings settings = StillSettings();
  settings.maxParticles = 4;
  settings.bursts = {{0, 20}};
  settings.rateOverTime = 60;
  settings.lifetime = {0.1f, 0.1f};
  Start(settings);
  Frames(1);
  EXPECT_EQ(Count(), 4);  // the burst is cut to the pool
  const Particle* storage = system.particles().data();
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    ASSERT_LE(Count(), 4);
  }
  EXPECT_EQ(system.particles().data(), storage);
  // Still emitting into freed slots two seconds on, long after the first ones died.
  ASSERT_GT(Count(), 0);
  EXPECT_LT(system.particles().back().age, 0.05f);
}

}  // namespace
}  // namespace engine
