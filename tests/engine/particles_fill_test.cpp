// Particles filled by hand into a software renderer's pixels: the picture
// SDL's triangle filler draws of the same particles, to within sampling, and
// of an opaque one exactly the pixels whose centres it covers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/particle_fill.h"
#include "engine/render/particle_quads.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"

namespace engine::testing {
namespace {

struct FillCase {
  const char* name;
  const char* preset;
  bool underMask;                // cut to a small rectangle of the screen canvas
  int frames;                    // of play before the picture
  const char* sprite = nullptr;  // in place of the preset's
  friend std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.name; }
};

// Channel differences between two frames of the same size.
struct Difference {
  int largest = 0;
  double mean = 0;
  double unlikeShare = 0;  // of pixels with any channel off by more than a rounding
};

Difference Compare(const OffscreenTarget& filled, const OffscreenTarget& filler, int width, int height) {
  Difference difference;
  long total = 0, unlike = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const SDL_Color p = filled.Pixel(x, y), q = filler.Pixel(x, y);
      int widest = 0;
      for (const int d : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}) {
        widest = std::max(widest, std::abs(d));
        total += std::abs(d);
      }
      difference.largest = std::max(difference.largest, widest);
      unlike += widest > 2;
    }
  const double pixels = static_cast<double>(width) * height;
  difference.mean = static_cast<double>(total) / (pixels * 4);
  difference.unlikeShare = static_cast<double>(unlike) / pixels;
  return difference;
}

class ParticleFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ParticleFillTest, DrawsWhatTheTriangleFillerDraws) {
  const FillCase& c = GetParam();
  RenderFixture fixture;  // fills particles into its target's pixels, as the headless game does
  GameObject* parent = nullptr;
  if (c.underMask) {
    // Across the middle of the cloud the burst has become by then.
    parent = &fixture.AddRect("mask", {0.3f, 1.5f}, {1.2f, 0.8f});
    parent->AddComponent<RectMask>();
  }
  GameObject& emitter =
      fixture.AddRect("emitter", parent ? Vec2{0, -1} : Vec2{0.3f, 0.5f}, {0.1f, 0.1f}, parent);
  ParticleSystem& system = emitter.AddComponent<ParticleSystem>();
  system.Load(c.preset);
  if (c.sprite) {
    ParticleSettings settings = system.settings();
    settings.sprite = c.sprite;
    system.Configure(settings);
  }
  system.Play();
  for (int i = 0; i < c.frames; ++i) fixture.engine.Step({});
  ASSERT_FALSE(system.particles().empty());
  fixture.Draw();
  OffscreenTarget triangles;
  Renderer(triangles.renderer(), fixture.engine.resources()).Draw(fixture.scene());

  const Difference difference = Compare(*fixture.target, triangles, 540, 960);
  RecordProperty("largest", difference.largest);
  RecordProperty("mean", std::to_string(difference.mean));
  RecordProperty("unlikeShare", std::to_string(difference.unlikeShare));
  // Texels are picked at pixel centres either way; a pixel on a quad's edge
  // or a texel boundary may take its neighbour, nothing more.
  EXPECT_LT(difference.mean, 0.25);
  EXPECT_LT(difference.unlikeShare, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Presets, ParticleFillTest,
                         ::testing::Values(FillCase{"Confetti", "fx_confetti", false, 40},
                                           FillCase{"Stars", "fx_stars", false, 30},
                                           FillCase{"Firework", "fx_firework", false, 20},
                                           FillCase{"Rain", "fx_rain", false, 60},
                                           FillCase{"Snow", "fx_snow", false, 60},
                                           FillCase{"ConfettiMasked", "fx_confetti", true, 40},
                                           FillCase{"ColouredSprite", "fx_stars", false, 30, "boss_7_0"}),
                         [](const auto& test) { return std::string(test.param.name); });

// One opaque particle, turned: ink on exactly the pixels whose centres lie in
// its quad, none beside it, whatever the turn, the size and the kernel.
struct EdgeCase {
  const char* name;
  float degrees, size;  // size in units, at 100 pixels a unit
  FillKernel kernel;
  friend std::ostream& operator<<(std::ostream& out, const EdgeCase& c) { return out << c.name; }
};

class ParticleFillEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ParticleFillEdgeTest, InksThePixelsWhoseCentresAreInsideTheQuad) {
  const EdgeCase& c = GetParam();
  if (!CanRun(c.kernel)) GTEST_SKIP() << "this CPU cannot run it";
  Engine engine(Engine::Options{});
  ParticleSystem& system = engine.scene().CreateObject("emitter").AddComponent<ParticleSystem>();
  ParticleSettings settings;
  settings.bursts = {{0, 1}};
  settings.size = {c.size, c.size};
  settings.rotation = {c.degrees, c.degrees};
  system.Configure(settings);
  system.Play();
  engine.Step({});
  ASSERT_EQ(system.particles().size(), 1u);
  Pixels sprite;
  sprite.width = 5, sprite.height = 3, sprite.white = true;
  sprite.argb.assign(15, 0xFFFFFFFF), sprite.alpha.assign(15, 255);

  OffscreenTarget target(200, 200);
  SDL_Surface& surface = *target.surface();
  SDL_FillRect(&surface, nullptr, 0xFF000000);
  const Affine2 toPixels = Affine2::Trs({100.3f, 99.6f}, 0, {100, -100});
  FillParticles(surface, {0, 0, 200, 200}, sprite, system, toPixels, c.kernel);

  const Particle& particle = system.particles().front();
  const Affine2 toQuad = ParticlePose(system, particle, toPixels).Inverse();
  constexpr float kHair = 1e-3f;  // of the quad's half side: a centre this near an edge may go either way
  int inside = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const Vec2 at = toQuad.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float reach = std::max(std::abs(at.x), std::abs(at.y));
      if (std::abs(reach - 1) < kHair) continue;
      const bool inked = target.Pixel(x, y).r == 255;
      inside += reach < 1;
      EXPECT_EQ(inked, reach < 1) << "(" << x << ", " << y << ") at " << at.x << ", " << at.y;
      if (inked != (reach < 1)) return;  // one is enough to see
    }
  EXPECT_GT(inside, 0);
}

INSTANTIATE_TEST_SUITE_P(Turns, ParticleFillEdgeTest,
                         ::testing::Values(EdgeCase{"Upright", 0, 0.31f, FillKernel::Plain},
                                           EdgeCase{"QuarterTurn", 90, 0.31f, FillKernel::Plain},
                                           EdgeCase{"Slanted", 17, 0.42f, FillKernel::Plain},
                                           EdgeCase{"Diagonal", 45, 0.2f, FillKernel::Plain},
                                           EdgeCase{"BackwardsSlanted", 200, 0.13f, FillKernel::Plain},
                                           EdgeCase{"Tiny", 33, 0.03f, FillKernel::Plain},
                                           EdgeCase{"SlantedSse2", 17, 0.42f, FillKernel::Sse2},
                                           EdgeCase{"SlantedAvx2", 17, 0.42f, FillKernel::Avx2},
                                           EdgeCase{"UprightAvx2", 0, 0.31f, FillKernel::Avx2}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::testing
