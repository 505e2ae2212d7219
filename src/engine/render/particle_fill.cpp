#include "engine/render/particle_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "engine/render/particle_blend.h"
#include "engine/render/particle_quads.h"

namespace engine {
namespace {

// Texel coordinates in 16.16 fixed point.
constexpr float kFixed = 65536;
// Texels a pixel beyond which fixed point would overflow.
constexpr float kWidestStep = 8192;

// One particle's quad and the pixel rectangle it may touch, clipped.
struct Quad {
  Affine2 toTexels;                      // pixels to texel coordinates
  float perColumnU = 0, perColumnV = 0;  // 1 / toTexels.a and 1 / toTexels.b, 0 for 1 / 0
  SDL_Color tint{};
  int firstRow = 0, endRow = 0;
  float firstColumn = 0, endColumn = 0;
};

float Reciprocal(float x) { return x == 0 ? 0 : 1 / x; }

Quad QuadOf(const SDL_Rect& clip, const Pixels& sprite, const Affine2& pose, SDL_Color tint) {
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec2 p = pose.Apply(corner);
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
    bottom = std::max(bottom, p.y);
  }
  // Clamped as floats first: a particle far off screen must not overflow an int.
  // Within the clip, at 0 or right of it, cutting rounds down.
  const auto down = [](float at, int low, int high) {
    return static_cast<int>(std::clamp(at, static_cast<float>(low), static_cast<float>(high)));
  };
  const auto up = [&](float at, int low, int high) {
    const int whole = down(at, low, high);
    return whole + (static_cast<float>(whole) < at && whole < high);
  };
  const int clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
  const float width = static_cast<float>(sprite.width), height = static_cast<float>(sprite.height);
  // The quad's ±1 to the sprite's edges, its top (+1) to row 0.
  const Affine2 toTexels = Affine2{width / 2, 0, 0, -height / 2, width / 2, height / 2} * pose.Inverse();
  return {toTexels,
          Reciprocal(toTexels.a),
          Reciprocal(toTexels.b),
          tint,
          down(top, clip.y, clipBottom),
          up(bottom, clip.y, clipBottom),
          static_cast<float>(down(left, clip.x, clipRight)),
          static_cast<float>(up(right, clip.x, clipRight))};
}

Uint32* RowOf(SDL_Surface& target, int row) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + row * target.pitch);
}

// Rows' spans are worked out four at a time, a row a lane.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr int kRowsAtOnce = 4;

// Lane by lane, NaN giving b; SSE has an instruction for each, which ?: does not become.
Floats Min(Floats a, Floats b) {
#if defined(__SSE2__)
  return _mm_min_ps(a, b);
#else
  return a < b ? a : b;
#endif
}
Floats Max(Floats a, Floats b) {
#if defined(__SSE2__)
  return _mm_max_ps(a, b);
#else
  return a > b ? a : b;
#endif
}

// Narrows pixel columns [first, last) of rows (at 0 or right of it) to those
// whose centres map to texel coordinate start + step × (column + 0.5) inside
// [0, size), give or take a column where rounding could tip it: the kernels
// go by each pixel's texel in fixed point.
void CutToTexels(Floats start, float step, float perColumn, float size, Floats& first, Floats& last) {
  if (step == 0) {
    last = ((start < 0) | (start >= size)) ? first : last;
    return;
  }
  constexpr float kRounding = 1.0f / 64;  // of a column, far more than float sums are ever out
  const Floats atZero = (0 - start) * perColumn - 0.5f, atSize = (size - start) * perColumn - 0.5f;
  first = Max(Min(atZero, atSize) - kRounding, first), last = Min(Max(atSize, atZero) + kRounding, last);
}

// The least whole number at or above each of columns, all at 0 or right of it.
Ints Ceiling(Floats columns) {
  const Ints whole = __builtin_convertvector(columns, Ints);
  return whole - (__builtin_convertvector(whole, Floats) < columns);  // a true lane is -1
}

// Fixed point of texel coordinates, kept in range: a row with nothing to draw
// may have any.
Ints Fixed(Floats texels) {
  constexpr float kFar = 1 << 14;
  return __builtin_convertvector(Min(Max(texels, Floats{} - kFar), Floats{} + kFar) * kFixed, Ints);
}

// Spans of rows [firstRow, firstRow + kRowsAtOnce), some maybe empty; those
// from endRow on are left out.
void SpansOf(const Quad& quad, const Pixels& sprite, SDL_Surface& target, int firstRow, int endRow,
             Span* spans) {
  const Affine2& m = quad.toTexels;
  const float top = static_cast<float>(firstRow) + 0.5f;
  const Floats y = Floats{0, 1, 2, 3} + top;
  const Floats u0 = m.c * y + m.tx, v0 = m.d * y + m.ty;  // at the rows' left edges
  Floats first = Floats{} + quad.firstColumn, last = Floats{} + quad.endColumn;
  CutToTexels(u0, m.a, quad.perColumnU, static_cast<float>(sprite.width), first, last);
  CutToTexels(v0, m.b, quad.perColumnV, static_cast<float>(sprite.height), first, last);
  const Floats end = Floats{} + quad.endColumn;
  first = Min(first, end), last = Max(first, last);
  const Ints firstColumns = Ceiling(first), lastColumns = Ceiling(last);
  const Floats centres = __builtin_convertvector(firstColumns, Floats) + 0.5f;
  const Ints u = Fixed(u0 + m.a * centres), v = Fixed(v0 + m.b * centres);
  for (int i = 0; i < kRowsAtOnce && firstRow + i < endRow; ++i)
    spans[i] = {RowOf(target, firstRow + i), firstColumns[i], lastColumns[i], u[i], v[i]};
}

// The rectangle the quads may touch, and whether they cover at least half of it.
struct Reach {
  int top = 0, bottom = 0, left = 0, right = 0;
  bool dense = false;
};

Reach ReachOf(const SDL_Surface& target, const std::vector<Quad>& quads) {
  Reach reach{target.h, 0, target.w, 0};
  long covered = 0;
  for (const Quad& quad : quads) {
    const int first = static_cast<int>(quad.firstColumn), end = static_cast<int>(quad.endColumn);
    if (quad.firstRow >= quad.endRow || first >= end) continue;
    reach.top = std::min(reach.top, quad.firstRow), reach.bottom = std::max(reach.bottom, quad.endRow);
    reach.left = std::min(reach.left, first), reach.right = std::max(reach.right, end);
    covered += long{quad.endRow - quad.firstRow} * (end - first);
  }
  reach.dense =
      reach.top < reach.bottom && covered * 2 >= long{reach.bottom - reach.top} * (reach.right - reach.left);
  return reach;
}

// After a clear the frame is in memory, not the caches, and particles ask for
// its rows in no order: when they cover much of their reach, one sweep down
// those rows costs less than the waits it saves.
void Warm(SDL_Surface& target, const Reach& reach) {
  constexpr int kPixelsALine = 16;
  for (int row = reach.top; row < reach.bottom; ++row) {
    const volatile Uint32* pixels = RowOf(target, row);  // read, though nothing is done with it
    for (int column = reach.left; column < reach.right; column += kPixelsALine) pixels[column];
  }
}

void Fill(SDL_Surface& target, const Pixels& sprite, const Quad& quad, FillKernel kernel) {
  static std::vector<Span> spans;  // reused: the game runs on one thread
  const int firstRow = quad.firstRow, endRow = quad.endRow, rows = endRow - firstRow;
  if (rows <= 0) return;
  spans.resize(static_cast<std::size_t>((rows + kRowsAtOnce - 1) / kRowsAtOnce * kRowsAtOnce));
  for (int row = 0; row < rows; row += kRowsAtOnce)
    SpansOf(quad, sprite, target, firstRow + row, endRow, &spans[static_cast<std::size_t>(row)]);
  const Ints steps = Fixed(Floats{quad.toTexels.a, quad.toTexels.b});
  const std::span<const Span> drawn(spans.data(), static_cast<std::size_t>(rows));
  BlendSpans(kernel, drawn, {steps[0], steps[1]}, sprite, quad.tint);
}

}  // namespace

bool CanFillParticles(const SDL_Surface& target) {
  return target.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&target);
}

void FillParticles(SDL_Surface& target, const SDL_Rect& clip, const Pixels& sprite,
                   const ParticleSystem& system, const Affine2& toPixels, FillKernel kernel) {
  if (toPixels.Determinant() == 0) return;
  static std::vector<Quad> quads;  // reused: the game runs on one thread
  quads.clear();
  for (const Particle& particle : system.particles()) {
    const SDL_Color tint = ParticleTint(system, particle);
    if (tint.a == 0 || system.SizeOf(particle) <= 0) continue;
    const Quad quad = QuadOf(clip, sprite, ParticlePose(system, particle, toPixels), tint);
    // Fixed point would overflow; such a quad is a sliver far thinner than a pixel.
    if (std::max(std::abs(quad.toTexels.a), std::abs(quad.toTexels.b)) <= kWidestStep) quads.push_back(quad);
  }
  const Reach reach = ReachOf(target, quads);
  if (reach.dense) Warm(target, reach);
  for (const Quad& quad : quads) Fill(target, sprite, quad, kernel);
}

}  // namespace engine
