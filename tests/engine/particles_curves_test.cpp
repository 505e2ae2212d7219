// Colour, alpha and size over a particle's life, and how the system applies them.
#include <ostream>

#include "particles_fixture.h"

namespace engine {
namespace {

::testing::AssertionResult Near(Color actual, Color expected) {
  const float channels[][2] = {{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b}, {actual.a, expected.a}};
  // The first channel that is off fails the whole comparison, and the message gives both colours
  // in full.
  for (const auto& channel : channels)
    if (std::abs(channel[0] - channel[1]) > 1e-4f)
      return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                           << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                           << expected.b << ", " << expected.a << ")";
  return ::testing::AssertionSuccess();
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1};

struct GradientCase {
  float time;
  Color expected;
  // Lets GoogleTest name a failing case by its time instead of dumping its bytes.
  friend std::ostream& operator<<(std::ostream& out, const GradientCase& c) { return out << "t=" << c.time; }
};

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

// Three colour keys, alpha on its own keys: red at 0, green at 0.5, black at 0.75; alpha 1 to 0 over 0.2..1.
TEST_P(GradientTest, InterpolatesColourAndAlphaSeparately) {
  // At 0.25 the colour is halfway from red to green, (0.5, 0.5, 0), while alpha has gone 0.05 of
  // its 0.8 span: 1 - 0.0625 = 0.9375. The colour keys' own alpha of 1 plays no part, or the last
  // case could not end at 0.
  const Gradient gradient{{{0, kRed}, {0.5f, kGreen}, {0.75f, kBlack}}, {{0.2f, 1}, {1, 0}}};
  EXPECT_TRUE(Near(gradient.Evaluate(GetParam().time), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Times, GradientTest,
                         ::testing::Values(GradientCase{0, {1, 0, 0, 1}},         // before the first alpha key: held
                                           GradientCase{0.25f, {0.5f, 0.5f, 0, 0.9375f}},
                                           GradientCase{0.5f, {0, 1, 0, 0.625f}},  // on a key
                                           GradientCase{0.625f, {0, 0.5f, 0, 0.46875f}},
                                           GradientCase{0.9f, {0, 0, 0, 0.125f}},  // past the last colour key: held
                                           GradientCase{1, {0, 0, 0, 0}}));

// With neither kind of key the result is a default Color.
TEST(GradientTest, NoKeysIsOpaqueWhite) { EXPECT_TRUE(Near(Gradient{}.Evaluate(0.3f), Color{})); }

struct CurveCase {
  Curve curve;
  float time, expected;
};

TEST(CurveTest, InterpolatesAndHoldsOutsideItsKeys) {
  // Between keys the value is linear: from 1 to 3 at 0.25 gives 1.5, and at 0.75 the last case is
  // halfway from 1 down to 0.
  const CurveCase cases[] = {
      {{}, 0.5f, 1},                         // no keys: 1
      {{{{0.3f, 2}}}, 0.9f, 2},              // one key: constant
      {{{{0, 1}, {1, 3}}}, 0.25f, 1.5f},
      {{{{0.5f, 1}, {1, 0}}}, 0.1f, 1},      // before the first key
      {{{{0, 0}, {0.5f, 1}, {1, 0}}}, 0.75f, 0.5f},
  };
  for (const CurveCase& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.expected) << "t=" << c.time;
}

TEST_F(ParticlesFixture, LooksAreTintTimesStartColourTimesLifeCurves) {
  ParticleSettings settings = StillSettings();
  settings.bursts = {{0, 1}};
  settings.lifetime = {1, 1};
  settings.size = {0.4f, 0.4f};
  // A single start colour leaves nothing to chance, so the product below can be exact.
  settings.startColors = {{1, 0.5f, 1, 1}};
  settings.colorOverLife = {{{0, kRed}, {1, kGreen}}, {{0, 1}, {1, 0}}};
  settings.sizeOverLife = {{{0, 1}, {1, 0}}};
  // The tint belongs to the system, not to its settings, and so survives the Configure inside
  // Start.
  system.color = {1, 1, 1, 0.5f};
  Start(settings);
  // The particle is born at age 0 in the first frame, so 31 frames make it 30/60 = 0.5 s old.
  Frames(31);  // half its life
  const Particle& p = system.particles().front();
  // Channel by channel, tint (1, 1, 1, 0.5) times start (1, 0.5, 1, 1) times life (0.5, 0.5, 0,
  // 0.5). Size is 0.4 times 0.5.
  EXPECT_TRUE(Near(system.ColorOf(p), {0.5f, 0.25f, 0, 0.25f}));
  EXPECT_NEAR(system.SizeOf(p), 0.2f, 1e-5f);
}

TEST_F(ParticlesFixture, RecolouringReachesLivingParticles) {
  ParticleSettings settings = StillSettings();
  settings.bursts = {{0, 1}};
  Start(settings);
  Frames(1);
  // No frame runs between this and the check, so ColorOf has to read the system's present curve
  // and not a colour stored at birth. The empty alpha keys mean opaque.
  system.SetColorOverLife({{{0, kGreen}}, {}});
  EXPECT_TRUE(Near(system.ColorOf(system.particles().front()), kGreen));
}

}  // namespace
}  // namespace engine
