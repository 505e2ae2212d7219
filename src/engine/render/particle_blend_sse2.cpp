// Four pixels at a time on what every x86-64 machine has; SSE2 has no
// gather, so the texels are fetched one by one.
#if defined(__x86_64__)
#include <emmintrin.h>

#include <cstring>

#include "engine/render/particle_blend.h"

namespace engine {
namespace {

// x / 255 rounded down on 16-bit lanes, for x up to 255 × 255: SDL's
// ((x + 1) + ((x + 1) >> 8)) >> 8 gives the same.
__m128i Divide(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7); }

__m128i Product(__m128i x, __m128i y) { return Divide(_mm_mullo_epi16(x, y)); }

// What stays the same along a particle's spans.
struct Modulation {
  __m128i colour;       // the tint's blue, green, red and 255 on four 16-bit lanes a pixel
  __m128i alpha;        // the tint's alpha on every 32-bit lane
  __m128i alphaPasses;  // a texel's alpha byte made 255, so that it passes through like a colour
};

// Two pixels' channels on 16-bit lanes, with the alpha of each on its four:
// a white texel is the tint itself, another its channels times the tint's.
template <bool kWhite>
__m128i HalfOver(__m128i alpha, __m128i texel, __m128i under, const Modulation& modulation) {
  const __m128i source = kWhite ? modulation.colour : Product(texel, modulation.colour);
  return _mm_add_epi16(Product(source, alpha), Product(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}

// SDL's blend of four texels over four pixels.
template <bool kWhite>
__m128i Over(__m128i texels, __m128i pixels, const Modulation& modulation) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphas = Product(_mm_srli_epi32(texels, 24), modulation.alpha);
  const __m128i twice = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));
  const __m128i opaque = _mm_or_si128(texels, modulation.alphaPasses);
  const __m128i low = HalfOver<kWhite>(_mm_unpacklo_epi32(twice, twice), _mm_unpacklo_epi8(opaque, zero),
                                       _mm_unpacklo_epi8(pixels, zero), modulation);
  const __m128i high = HalfOver<kWhite>(_mm_unpackhi_epi32(twice, twice), _mm_unpackhi_epi8(opaque, zero),
                                        _mm_unpackhi_epi8(pixels, zero), modulation);
  return _mm_packus_epi16(low, high);
}

template <bool kWhite>
void Blend(std::span<const Span> spans, Step step, const Pixels& sprite, const Modulation& modulation) {
  const Uint32* texels = sprite.argb.data();
  const std::int32_t maxU = sprite.width << 16, maxV = sprite.height << 16;
  for (const Span& span : spans) {
    std::int32_t u = span.u, v = span.v;
    for (int column = span.first; column < span.last; column += 4) {
      // Outside the sprite or past the run's end: a clear texel, which changes nothing.
      const int count = span.last - column < 4 ? span.last - column : 4;
      alignas(16) Uint32 fetched[4] = {};
      for (int i = 0; i < count; ++i, u += step.du, v += step.dv) {
        const bool inside = u >= 0 && u < maxU && v >= 0 && v < maxV;
        const Uint32 texel = texels[inside ? (v >> 16) * sprite.width + (u >> 16) : 0];
        fetched[i] = inside ? texel : 0;
      }
      const __m128i texel = _mm_load_si128(reinterpret_cast<const __m128i*>(fetched));
      Uint32* pixels = span.pixels + column;
      if (count == 4) {
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), Over<kWhite>(texel, under, modulation));
        continue;
      }
      alignas(16) Uint32 some[4] = {};
      const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(Uint32);
      std::memcpy(some, pixels, bytes);
      const __m128i under = _mm_load_si128(reinterpret_cast<const __m128i*>(some));
      _mm_store_si128(reinterpret_cast<__m128i*>(some), Over<kWhite>(texel, under, modulation));
      std::memcpy(pixels, some, bytes);
    }
  }
}

}  // namespace

void BlendSpansSse2(std::span<const Span> spans, Step step, const Pixels& sprite, SDL_Color tint) {
  const Modulation modulation{_mm_set1_epi64x(static_cast<long long>(ChannelsOf(tint))),
                              _mm_set1_epi32(tint.a), _mm_set1_epi32(static_cast<int>(0xFF000000))};
  if (sprite.white) Blend<true>(spans, step, sprite, modulation);
  else Blend<false>(spans, step, sprite, modulation);
}

}  // namespace engine
#endif
