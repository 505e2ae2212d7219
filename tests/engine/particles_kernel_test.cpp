// The vector kernels that blend particles into pixels: to the bit what the
// plain one blends, over every length of run, walking the sprite every way,
// in every kind of tint, and nothing outside the runs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_fill.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"

namespace engine::testing {
namespace {

struct KernelCase {
  const char* name;
  FillKernel kernel;
  bool white;  // the sprite
  friend std::ostream& operator<<(std::ostream& out, const KernelCase& c) { return out << c.name; }
};

constexpr int kRowWidth = 40;
constexpr int kLongestRun = 19;  // two of eight and a tail of every length
constexpr std::int32_t kOne = 1 << 16;

// Mixed so that neighbouring bytes differ; 0 and 255 come round too.
Uint32 Scramble(Uint32 i) {
  i *= 2654435761u;
  return i ^ (i >> 15);
}

// Every alpha, 0 and 255 among them; white, or of every colour.
Pixels Sprite(bool white) {
  Pixels sprite;
  sprite.width = 37, sprite.height = 23, sprite.white = white;
  for (int i = 0; i < sprite.width * sprite.height; ++i) {
    const Uint32 alpha = static_cast<Uint32>(i * 7) % 256;
    sprite.argb.push_back(alpha << 24 | (white ? 0xFFFFFF : Scramble(static_cast<Uint32>(i)) & 0xFFFFFF));
    sprite.alpha.push_back(static_cast<Uint8>(alpha));
  }
  return sprite;
}

// A particle's runs, one row of pixels each: every length from 1 to
// kLongestRun, from just inside the edge of the sprite the walk leaves by,
// and from a little outside it, and some walking out of the far edge.
struct Walk {
  float du, dv;  // texels a column
};
constexpr Walk kWalks[] = {{1, 0}, {0, 1}, {-0.7f, 0.3f}, {0.37f, -0.9f}, {1.9f, 1.1f}, {-1.3f, -0.6f}};
constexpr float kStartsOutside[] = {0, 1.5f};  // texels short of the edge

Step StepOf(const Walk& walk) {
  return {static_cast<std::int32_t>(walk.du * kOne), static_cast<std::int32_t>(walk.dv * kOne)};
}

std::vector<Span> EveryRun(const Pixels& sprite, const Walk& walk, std::vector<Uint32>& pixels) {
  std::vector<Span> spans;
  const Step step = StepOf(walk);
  for (const float outside : kStartsOutside)
    for (int length = 1; length <= kLongestRun; ++length) {
      // In from a corner of the texel, so that no sum lands on a texel's edge.
      const std::int32_t short_ = static_cast<std::int32_t>(outside * kOne);
      const std::int32_t u = step.du >= 0 ? kOne / 3 - short_ : sprite.width * kOne - kOne / 3 + short_;
      const std::int32_t v = step.dv >= 0 ? kOne / 5 - short_ : sprite.height * kOne - kOne / 5 + short_;
      const int first = 1 + static_cast<int>(spans.size() % 7);
      spans.push_back({nullptr, first, first + length, u, v});
    }
  pixels.assign(spans.size() * kRowWidth, 0);
  for (std::size_t i = 0; i < spans.size(); ++i) spans[i].pixels = pixels.data() + i * kRowWidth;
  return spans;
}

// Pixels of every colour and alpha below.
void Paint(std::vector<Uint32>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Scramble(static_cast<Uint32>(i) + 12345);
}

struct Blend {
  std::vector<Uint32> pixels, before;
  std::vector<Span> spans;
};

Blend Blended(FillKernel kernel, const Pixels& sprite, const Walk& walk, SDL_Color tint) {
  Blend blend;
  blend.spans = EveryRun(sprite, walk, blend.pixels);
  Paint(blend.pixels);
  blend.before = blend.pixels;
  BlendSpans(kernel, blend.spans, StepOf(walk), sprite, tint);
  return blend;
}

constexpr SDL_Color kTints[] = {{255, 255, 255, 255}, {255, 128, 0, 200}, {13, 200, 77, 128},
                                {0, 0, 0, 1},         {90, 255, 3, 254},  {255, 0, 255, 0}};

class ParticleKernelTest : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ParticleKernelTest, BlendsWhatThePlainKernelBlends) {
  const KernelCase& c = GetParam();
  if (!CanRun(c.kernel)) GTEST_SKIP() << "this CPU cannot run it";
  const Pixels sprite = Sprite(c.white);
  for (const Walk& walk : kWalks)
    for (const SDL_Color tint : kTints) {
      SCOPED_TRACE(::testing::Message() << "walk " << walk.du << ' ' << walk.dv << ", tint " << int{tint.r}
                                        << ' ' << int{tint.g} << ' ' << int{tint.b} << ' ' << int{tint.a});
      const std::vector<Uint32> plain = Blended(FillKernel::Plain, sprite, walk, tint).pixels;
      const std::vector<Uint32> vector = Blended(c.kernel, sprite, walk, tint).pixels;
      int unlike = 0;
      for (std::size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != vector[i] && unlike++ < 5)
          ADD_FAILURE() << "run " << i / kRowWidth << " column " << i % kRowWidth << ": " << std::hex
                        << vector[i] << " where plain has " << plain[i];
      EXPECT_EQ(unlike, 0);
    }
}

TEST(ParticleKernelBoundsTest, EveryKernelLeavesPixelsOutsideTheRunsAsTheyWere) {
  const Pixels sprite = Sprite(false);
  for (const FillKernel kernel : {FillKernel::Plain, FillKernel::Sse2, FillKernel::Avx2}) {
    if (!CanRun(kernel)) continue;
    const Blend blend = Blended(kernel, sprite, kWalks[4], {255, 255, 255, 255});
    for (std::size_t run = 0; run < blend.spans.size(); ++run)
      for (int column = 0; column < kRowWidth; ++column) {
        const std::size_t at = run * kRowWidth + static_cast<std::size_t>(column);
        if (column >= blend.spans[run].first && column < blend.spans[run].last) continue;
        ASSERT_EQ(blend.pixels[at], blend.before[at])
            << "kernel " << static_cast<int>(kernel) << " run " << run << " column " << column;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, ParticleKernelTest,
                         ::testing::Values(KernelCase{"Sse2White", FillKernel::Sse2, true},
                                           KernelCase{"Sse2Coloured", FillKernel::Sse2, false},
                                           KernelCase{"Avx2White", FillKernel::Avx2, true},
                                           KernelCase{"Avx2Coloured", FillKernel::Avx2, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Whole frames of shipped presets, through the spans the fill works out.
struct FrameCase {
  const char* name;
  FillKernel kernel;
  const char* preset;
  int frames;                    // of play before the picture
  const char* sprite = nullptr;  // in place of the preset's
  friend std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.name; }
};

class ParticleKernelFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ParticleKernelFrameTest, FillsTheFrameThePlainKernelFills) {
  const FrameCase& c = GetParam();
  if (!CanRun(c.kernel)) GTEST_SKIP() << "this CPU cannot run it";
  Engine engine(Engine::Options{});
  ParticleSystem& system = engine.scene().CreateObject("emitter").AddComponent<ParticleSystem>();
  system.Load(c.preset);
  ParticleSettings settings = system.settings();
  if (c.sprite) settings.sprite = c.sprite;
  settings.space = SimulationSpace::World;
  system.Configure(settings);
  system.Play();
  for (int i = 0; i < c.frames; ++i) engine.Step({});
  ASSERT_FALSE(system.particles().empty());

  OffscreenTarget plain, vector;
  SpriteCache sprites(plain.renderer(), engine.resources());
  SpritePixels pixels(plain.renderer());
  const Pixels* sprite = pixels.Get(*sprites.Get(settings.sprite));
  ASSERT_NE(sprite, nullptr);
  // 100 pixels a unit, the emitter at the middle, and a turn so that no edge is upright.
  const Affine2 toPixels = Affine2::Trs({270, 480}, 20, {100, -100});
  const SDL_Rect clip{0, 0, 540, 960};
  for (OffscreenTarget* target : {&plain, &vector}) {
    SDL_Surface& surface = *target->surface();
    for (int y = 0; y < surface.h; ++y)  // every colour and alpha below
      for (int x = 0; x < surface.w; ++x)
        static_cast<Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] =
            Scramble(static_cast<Uint32>(y * surface.w + x));
    FillParticles(surface, clip, *sprite, system, toPixels, target == &plain ? FillKernel::Plain : c.kernel);
  }
  int unlike = 0, inked = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      const Uint32 before = Scramble(static_cast<Uint32>(y * 540 + x));
      const Uint32 p = static_cast<Uint32*>(plain.surface()->pixels)[y * plain.surface()->pitch / 4 + x];
      const Uint32 q = static_cast<Uint32*>(vector.surface()->pixels)[y * vector.surface()->pitch / 4 + x];
      inked += p != before;
      if (p != q && unlike++ < 5)
        ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << q << " where plain has " << p;
    }
  EXPECT_EQ(unlike, 0);
  EXPECT_GT(inked, 500);  // the particles are on the frame
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, ParticleKernelFrameTest,
    ::testing::Values(FrameCase{"Sse2Confetti", FillKernel::Sse2, "fx_confetti", 20},
                      FrameCase{"Sse2Snow", FillKernel::Sse2, "fx_snow", 60},
                      FrameCase{"Sse2ColouredSprite", FillKernel::Sse2, "fx_stars", 20, "boss_7_0"},
                      FrameCase{"Avx2Confetti", FillKernel::Avx2, "fx_confetti", 20},
                      FrameCase{"Avx2Snow", FillKernel::Avx2, "fx_snow", 60},
                      FrameCase{"Avx2ColouredSprite", FillKernel::Avx2, "fx_stars", 20, "boss_7_0"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::testing
