// Eight pixels at a time, the texels gathered in one instruction. Built for
// every x86-64 machine, run only where the CPU says it has AVX2.
#if defined(__x86_64__)
#include <immintrin.h>

#include "engine/render/particle_blend.h"

namespace engine {
namespace {

#define AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

// x / 255 rounded down on 16-bit lanes, for x up to 255 × 255: SDL's
// ((x + 1) + ((x + 1) >> 8)) >> 8 gives the same.
AVX2 __m256i Divide(__m256i x) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(-32639)), 7);
}

AVX2 __m256i Product(__m256i x, __m256i y) { return Divide(_mm256_mullo_epi16(x, y)); }

// What stays the same along a particle's spans.
struct Modulation {
  __m256i colour;       // the tint's blue, green, red and 255 on four 16-bit lanes a pixel
  __m256i alpha;        // the tint's alpha on every 32-bit lane
  __m256i alphaPasses;  // a texel's alpha byte made 255, so that it passes through like a colour
};

// Four pixels' channels on 16-bit lanes, with the alpha of each on its four:
// a white texel is the tint itself, another its channels times the tint's.
template <bool kWhite>
AVX2 __m256i HalfOver(__m256i alpha, __m256i texel, __m256i under, const Modulation& modulation) {
  const __m256i source = kWhite ? modulation.colour : Product(texel, modulation.colour);
  return _mm256_add_epi16(Product(source, alpha),
                          Product(under, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

// SDL's blend of eight texels over eight pixels.
template <bool kWhite>
AVX2 __m256i Over(__m256i texels, __m256i pixels, const Modulation& modulation) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphas = Product(_mm256_srli_epi32(texels, 24), modulation.alpha);
  const __m256i twice = _mm256_or_si256(alphas, _mm256_slli_epi32(alphas, 16));
  const __m256i opaque = _mm256_or_si256(texels, modulation.alphaPasses);
  // Unpacking within each 128-bit half keeps pixels, alphas and texels in step.
  const __m256i low =
      HalfOver<kWhite>(_mm256_unpacklo_epi32(twice, twice), _mm256_unpacklo_epi8(opaque, zero),
                       _mm256_unpacklo_epi8(pixels, zero), modulation);
  const __m256i high =
      HalfOver<kWhite>(_mm256_unpackhi_epi32(twice, twice), _mm256_unpackhi_epi8(opaque, zero),
                       _mm256_unpackhi_epi8(pixels, zero), modulation);
  return _mm256_packus_epi16(low, high);
}

// Which of eight texel coordinates lie inside the sprite, of those before the run's end.
AVX2 __m256i Inside(__m256i u, __m256i v, __m256i maxU, __m256i maxV, __m256i beforeEnd) {
  const __m256i neitherNegative = _mm256_cmpgt_epi32(_mm256_or_si256(u, v), _mm256_set1_epi32(-1));
  const __m256i below = _mm256_and_si256(_mm256_cmpgt_epi32(maxU, u), _mm256_cmpgt_epi32(maxV, v));
  return _mm256_and_si256(_mm256_and_si256(neitherNegative, below), beforeEnd);
}

// The texels under eight pixels, of which those not in inside are clear.
AVX2 __m256i Gather(const int* texels, __m256i u, __m256i v, __m256i width, __m256i inside) {
  const __m256i at =
      _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), width), _mm256_srai_epi32(u, 16));
  return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), texels, at, inside, 4);
}

// Whether the texels under both ends of span, and so all between, are inside the sprite.
bool WithinSprite(const Span& span, Step step, const Pixels& sprite) {
  const auto inside = [&](std::int64_t u, std::int64_t v) {
    return u >= 0 && v >= 0 && u < std::int64_t{sprite.width} << 16 && v < std::int64_t{sprite.height} << 16;
  };
  const std::int64_t more = span.last - span.first - 1;
  return inside(span.u, span.v) && inside(span.u + step.du * more, span.v + step.dv * more);
}

template <bool kWhite>
[[gnu::target("avx2")]] void Blend(std::span<const Span> spans, Step step, const Pixels& sprite,
                                   const Modulation& modulation) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), width = _mm256_set1_epi32(sprite.width);
  const __m256i maxU = _mm256_set1_epi32(sprite.width << 16), maxV = _mm256_set1_epi32(sprite.height << 16);
  const __m256i du = _mm256_set1_epi32(step.du), dv = _mm256_set1_epi32(step.dv);
  const __m256i laneU = _mm256_mullo_epi32(lanes, du), laneV = _mm256_mullo_epi32(lanes, dv);
  const __m256i du8 = _mm256_slli_epi32(du, 3), dv8 = _mm256_slli_epi32(dv, 3);
  const __m256i all = _mm256_set1_epi32(-1);
  const int* texels = reinterpret_cast<const int*>(sprite.argb.data());
  for (const Span& span : spans) {
    if (span.first >= span.last) continue;
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(span.u), laneU);
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(span.v), laneV);
    int column = span.first;
    // A run with both ends inside the sprite is inside all along: no lane needs a test.
    const bool within = WithinSprite(span, step, sprite);
    if (within)
      for (; column + 8 <= span.last; column += 8) {
        __m256i* pixels = reinterpret_cast<__m256i*>(span.pixels + column);
        const __m256i texel = Gather(texels, u, v, width, all);
        _mm256_storeu_si256(pixels, Over<kWhite>(texel, _mm256_loadu_si256(pixels), modulation));
        u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8);
      }
    for (; column < span.last; column += 8) {
      // Lanes outside gather nothing: a clear texel, which changes nothing.
      const __m256i beforeEnd = _mm256_cmpgt_epi32(_mm256_set1_epi32(span.last - column), lanes);
      const __m256i inside = within ? beforeEnd : Inside(u, v, maxU, maxV, beforeEnd);
      const __m256i texel = Gather(texels, u, v, width, inside);
      int* pixels = reinterpret_cast<int*>(span.pixels + column);
      const __m256i under = _mm256_maskload_epi32(pixels, beforeEnd);
      _mm256_maskstore_epi32(pixels, beforeEnd, Over<kWhite>(texel, under, modulation));
      u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8);
    }
  }
}

#undef AVX2

}  // namespace

[[gnu::target("avx2")]] void BlendSpansAvx2(std::span<const Span> spans, Step step, const Pixels& sprite,
                                            SDL_Color tint) {
  const Modulation modulation{_mm256_set1_epi64x(static_cast<long long>(ChannelsOf(tint))),
                              _mm256_set1_epi32(tint.a), _mm256_set1_epi32(static_cast<int>(0xFF000000))};
  if (sprite.white) Blend<true>(spans, step, sprite, modulation);
  else Blend<false>(spans, step, sprite, modulation);
}

}  // namespace engine
#endif
