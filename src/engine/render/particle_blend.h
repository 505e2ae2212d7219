#pragma once
// The inner loop of filling particles: runs of pixels along rows, each
// blended over by the sprite texel under its centre, colour- and
// alpha-modulated by the particle's tint, with SDL's sums. The plain kernel
// runs everywhere and defines the result; the vector kernels are the same
// sums four or eight pixels at a time and must match it bit for bit.
#include <cstdint>
#include <span>

#include "engine/render/sprite_pixels.h"

namespace engine {

// A row's run of pixels over the sprite, with the texel under the first one
// in 16.16 fixed point. Pixels whose texel falls outside the sprite are
// left as they were: the run may start and end a little wide of it.
struct Span {
  Uint32* pixels = nullptr;  // the row's, ARGB8888
  int first = 0, last = 0;   // columns, last excluded
  std::int32_t u = 0, v = 0;
};

// Texels a column on, the same along all a particle's runs; 16.16 fixed point.
struct Step {
  std::int32_t du = 0, dv = 0;
};

enum class FillKernel { Plain, Sse2, Avx2 };

// Whether this machine has what kernel needs.
bool CanRun(FillKernel kernel);
// The fastest kernel this machine runs.
FillKernel FastestFillKernel();

// One particle's spans: sprite's texels, tinted, over the pixels.
void BlendSpans(FillKernel kernel, std::span<const Span> spans, Step step, const Pixels& sprite,
                SDL_Color tint);

// The tint's blue, green, red and 255 on four 16-bit lanes, as the vector
// kernels widen a pixel.
constexpr std::uint64_t ChannelsOf(SDL_Color tint) {
  return std::uint64_t{255} << 48 | std::uint64_t{tint.r} << 32 | std::uint64_t{tint.g} << 16 | tint.b;
}

// The kernels themselves; each is only there where it can be built.
void BlendSpansPlain(std::span<const Span> spans, Step step, const Pixels& sprite, SDL_Color tint);
void BlendSpansSse2(std::span<const Span> spans, Step step, const Pixels& sprite, SDL_Color tint);
void BlendSpansAvx2(std::span<const Span> spans, Step step, const Pixels& sprite, SDL_Color tint);

}  // namespace engine
