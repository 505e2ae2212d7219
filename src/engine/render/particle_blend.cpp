#include "engine/render/particle_blend.h"

namespace engine {
namespace {

// x / 255 rounded down, as SDL divides, for x up to 255 × 255.
constexpr Uint32 Divide(Uint32 x) { return ((x + 1) + ((x + 1) >> 8)) >> 8; }
// The same on two 16-bit lanes, bits 0–15 and 16–31.
constexpr Uint32 DivideLanes(Uint32 lanes) {
  lanes += 0x00010001;
  lanes += (lanes >> 8) & 0x00FF00FF;
  return (lanes >> 8) & 0x00FF00FF;
}

// SDL's blend of a colour- and alpha-modulated texel over a pixel. A clear
// texel leaves its pixel as it was, with no test for it.
Uint32 TexelOver(Uint32 texel, Uint32 pixel, SDL_Color tint) {
  const Uint32 alpha = Divide((texel >> 24) * tint.a), keep = 255 - alpha;
  // Premultiplying by 255 changes nothing, as SDL's skipping it does.
  const auto channel = [&](int shift, Uint32 modulation) {
    return Divide(Divide(((texel >> shift) & 0xFF) * modulation) * alpha);
  };
  const Uint32 redBlue =
      DivideLanes((pixel & 0x00FF00FF) * keep) + (channel(16, tint.r) << 16 | channel(0, tint.b));
  const Uint32 alphaGreen =
      DivideLanes(((pixel >> 8) & 0x00FF00FF) * keep) + ((alpha << 16) | channel(8, tint.g));
  return (alphaGreen << 8) | redBlue;
}

}  // namespace

void BlendSpansPlain(std::span<const Span> spans, Step step, const Pixels& sprite, SDL_Color tint) {
  const std::int32_t maxU = sprite.width << 16, maxV = sprite.height << 16;
  for (const Span& span : spans) {
    std::int32_t u = span.u, v = span.v;
    for (int column = span.first; column < span.last; ++column, u += step.du, v += step.dv) {
      if (u < 0 || u >= maxU || v < 0 || v >= maxV) continue;
      const Uint32 texel = sprite.argb[static_cast<std::size_t>((v >> 16) * sprite.width + (u >> 16))];
      span.pixels[column] = TexelOver(texel, span.pixels[column], tint);
    }
  }
}

bool CanRun(FillKernel kernel) {
  switch (kernel) {
    case FillKernel::Plain: return true;
#if defined(__x86_64__)
    case FillKernel::Sse2: return true;
    case FillKernel::Avx2: return __builtin_cpu_supports("avx2");
#endif
    default: return false;
  }
}

FillKernel FastestFillKernel() {
  static const FillKernel fastest = CanRun(FillKernel::Avx2)   ? FillKernel::Avx2
                                    : CanRun(FillKernel::Sse2) ? FillKernel::Sse2
                                                               : FillKernel::Plain;
  return fastest;
}

void BlendSpans(FillKernel kernel, std::span<const Span> spans, Step step, const Pixels& sprite,
                SDL_Color tint) {
  switch (kernel) {
#if defined(__x86_64__)
    case FillKernel::Sse2: return BlendSpansSse2(spans, step, sprite, tint);
    case FillKernel::Avx2: return BlendSpansAvx2(spans, step, sprite, tint);
#endif
    default: return BlendSpansPlain(spans, step, sprite, tint);
  }
}

}  // namespace engine
