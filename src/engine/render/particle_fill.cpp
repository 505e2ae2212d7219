#include "engine/render/particle_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/particle_quads.h"

namespace engine {
namespace {

// Two ARGB8888 pixels as they lie in memory (B, G, R, A each), and the same
// widened to 16 bits a channel, where a channel times a channel fits.
using TwoPixels = std::uint8_t __attribute__((vector_size(8)));
using TwoWide = std::uint16_t __attribute__((vector_size(16)));
using TwoAlphas = std::uint16_t __attribute__((vector_size(4)));

// x / 255 rounded down, as SDL divides, for x up to 255 × 255.
template <class V>
V Divide(V x) {
  return ((x + 1) + ((x + 1) >> 8)) >> 8;
}
// The same on two 16-bit lanes, bits 0–15 and 16–31.
constexpr Uint32 DivideLanes(Uint32 lanes) {
  lanes += 0x00010001;
  lanes += (lanes >> 8) & 0x00FF00FF;
  return (lanes >> 8) & 0x00FF00FF;
}

struct Tint {
  Uint32 red, green, blue, alpha;
  // The modulation of each channel of two white pixels; 255 keeps their alpha.
  TwoWide white;
};

Tint TintOf(SDL_Color color) {
  const std::uint16_t r = color.r, g = color.g, b = color.b, full = 255;
  return {color.r, color.g, color.b, color.a, TwoWide{b, g, r, full, b, g, r, full}};
}

// SDL's blend of white texels of these alphas, colour- and alpha-modulated by
// tint, over two pixels. A clear texel leaves its pixel as it was.
TwoPixels WhiteOver(TwoAlphas texelAlphas, TwoPixels pixels, const Tint& tint) {
  const TwoAlphas alphas = Divide(texelAlphas * static_cast<std::uint16_t>(tint.alpha));
  const TwoWide alpha = __builtin_shufflevector(alphas, alphas, 0, 0, 0, 0, 1, 1, 1, 1);
  const TwoWide under = __builtin_convertvector(pixels, TwoWide);
  const TwoWide over = Divide(tint.white * alpha) + Divide(under * (255 - alpha));
  return __builtin_convertvector(over, TwoPixels);
}

// The same for a texel of any colour.
Uint32 TexelOver(Uint32 texel, Uint32 pixel, const Tint& tint) {
  const Uint32 alpha = Divide((texel >> 24) * tint.alpha), keep = 255 - alpha;
  // Premultiplying by 255 changes nothing, as SDL's skipping it does.
  const auto channel = [&](int shift, Uint32 modulation) {
    return Divide(Divide(((texel >> shift) & 0xFF) * modulation) * alpha);
  };
  const Uint32 redBlue =
      DivideLanes((pixel & 0x00FF00FF) * keep) + (channel(16, tint.red) << 16 | channel(0, tint.blue));
  const Uint32 alphaGreen =
      DivideLanes(((pixel >> 8) & 0x00FF00FF) * keep) + ((alpha << 16) | channel(8, tint.green));
  return (alphaGreen << 8) | redBlue;
}

// Texel coordinates in 16.16 fixed point.
constexpr float kFixed = 65536;

// One particle's quad and the pixel rectangle it may touch, clipped.
struct Quad {
  Affine2 toTexels;  // pixels to texel coordinates
  Tint tint{};
  int firstRow = 0, endRow = 0;
  float firstColumn = 0, endColumn = 0;
};

Quad QuadOf(const SDL_Rect& clip, const Pixels& sprite, const Affine2& pose, SDL_Color tint) {
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec2 p = pose.Apply(corner);
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
    bottom = std::max(bottom, p.y);
  }
  // Clamped as floats first: a particle far off screen must not overflow an int.
  const auto within = [](float at, int low, int high) {
    return static_cast<int>(std::clamp(at, static_cast<float>(low), static_cast<float>(high)));
  };
  const int clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
  const float width = static_cast<float>(sprite.width), height = static_cast<float>(sprite.height);
  // The quad's ±1 to the sprite's edges, its top (+1) to row 0.
  const Affine2 toTexels = Affine2{width / 2, 0, 0, -height / 2, width / 2, height / 2} * pose.Inverse();
  return {toTexels,
          TintOf(tint),
          within(std::floor(top), clip.y, clipBottom),
          within(std::ceil(bottom), clip.y, clipBottom),
          static_cast<float>(within(std::floor(left), clip.x, clipRight)),
          static_cast<float>(within(std::ceil(right), clip.x, clipRight))};
}

Uint32* RowOf(SDL_Surface& target, int row) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + row * target.pitch);
}

// After a clear the frame is in memory, not the caches, and particles ask for
// its rows in no order: when they cover much of their bounds, one sweep down
// those rows costs less than the waits it saves.
void Warm(SDL_Surface& target, const std::vector<Quad>& quads) {
  int top = target.h, bottom = 0, left = target.w, right = 0;
  long covered = 0;
  for (const Quad& quad : quads) {
    const int first = static_cast<int>(quad.firstColumn), end = static_cast<int>(quad.endColumn);
    if (quad.firstRow >= quad.endRow || first >= end) continue;
    top = std::min(top, quad.firstRow), bottom = std::max(bottom, quad.endRow);
    left = std::min(left, first), right = std::max(right, end);
    covered += long{quad.endRow - quad.firstRow} * (end - first);
  }
  if (top >= bottom || covered * 2 < long{bottom - top} * (right - left)) return;
  constexpr int kPixelsALine = 16;
  for (int row = top; row < bottom; ++row) {
    const volatile Uint32* pixels = RowOf(target, row);  // read, though nothing is done with it
    for (int column = left; column < right; column += kPixelsALine) pixels[column];
  }
}

// Pixel columns [first, last) of a row whose centres map to texel coordinate
// start + step × (column + 0.5) inside [0, size).
void CutToTexels(float start, float step, float size, float& first, float& last) {
  if (step == 0) {
    if (start < 0 || start >= size) last = first;
    return;
  }
  float low = (0 - start) / step - 0.5f, high = (size - start) / step - 0.5f;
  if (step < 0) std::swap(low, high);
  first = std::max(first, std::ceil(low)), last = std::min(last, std::ceil(high));
}

// A row's run of pixels inside the sprite, with the texel under each.
struct Span {
  int first = 0, last = 0;                    // columns, last excluded
  std::int32_t u = 0, v = 0, du = 0, dv = 0;  // fixed point at first, and a column on

  std::int32_t U(int column) const { return u + du * (column - first); }
  std::int32_t V(int column) const { return v + dv * (column - first); }
};

// Whole texels only: a centre that rounding put a hair outside is left out.
std::optional<Span> SpanOf(const Quad& quad, const Pixels& sprite, int row) {
  const Affine2& m = quad.toTexels;
  const float width = static_cast<float>(sprite.width), height = static_cast<float>(sprite.height);
  const float y = static_cast<float>(row) + 0.5f;
  const float u0 = m.c * y + m.tx, v0 = m.d * y + m.ty;  // at the row's left edge
  float first = quad.firstColumn, last = quad.endColumn;
  CutToTexels(u0, m.a, width, first, last);
  CutToTexels(v0, m.b, height, first, last);
  if (first >= last) return std::nullopt;
  // Cut, not rounded: a 65536th of a texel is never seen.
  const auto fixed = [](float at) { return static_cast<std::int32_t>(at * kFixed); };
  Span span{static_cast<int>(first),
            static_cast<int>(last),
            fixed(u0 + m.a * (first + 0.5f)),
            fixed(v0 + m.b * (first + 0.5f)),
            fixed(m.a),
            fixed(m.b)};
  const std::int32_t maxU = sprite.width << 16, maxV = sprite.height << 16;
  const auto inside = [&](int column) {
    const std::int32_t u = span.U(column), v = span.V(column);
    return u >= 0 && u < maxU && v >= 0 && v < maxV;
  };
  while (span.first < span.last && !inside(span.last - 1)) --span.last;
  while (span.first < span.last && !inside(span.first)) {
    span.u += span.du, span.v += span.dv;
    ++span.first;
  }
  if (span.first >= span.last) return std::nullopt;
  return span;
}

int TexelAt(const Span& span, const Pixels& sprite, int column) {
  return (span.V(column) >> 16) * sprite.width + (span.U(column) >> 16);
}

void FillWhite(Uint32* pixels, const Span& span, const Pixels& sprite, const Tint& tint) {
  std::int32_t u = span.u, v = span.v;
  const auto nextAlpha = [&]() -> std::uint16_t {
    const std::uint16_t alpha = sprite.alpha[static_cast<std::size_t>((v >> 16) * sprite.width + (u >> 16))];
    u += span.du, v += span.dv;
    return alpha;
  };
  int column = span.first;
  for (; column + 1 < span.last; column += 2) {
    TwoPixels two;
    std::memcpy(&two, pixels + column, sizeof two);
    const std::uint16_t left = nextAlpha();
    two = WhiteOver(TwoAlphas{left, nextAlpha()}, two, tint);
    std::memcpy(pixels + column, &two, sizeof two);
  }
  if (column == span.last) return;
  // A lone last pixel goes beside a clear texel.
  TwoPixels two{};
  std::memcpy(&two, pixels + column, sizeof(Uint32));
  two = WhiteOver(TwoAlphas{nextAlpha(), 0}, two, tint);
  std::memcpy(pixels + column, &two, sizeof(Uint32));
}

void FillAnyColour(Uint32* pixels, const Span& span, const Pixels& sprite, const Tint& tint) {
  for (int column = span.first; column < span.last; ++column) {
    const Uint32 texel = sprite.argb[static_cast<std::size_t>(TexelAt(span, sprite, column))];
    if (texel >> 24) pixels[column] = TexelOver(texel, pixels[column], tint);
  }
}

void Fill(SDL_Surface& target, const Pixels& sprite, const Quad& quad) {
  for (int row = quad.firstRow; row < quad.endRow; ++row) {
    const std::optional<Span> span = SpanOf(quad, sprite, row);
    if (!span) continue;
    if (sprite.white) FillWhite(RowOf(target, row), *span, sprite, quad.tint);
    else FillAnyColour(RowOf(target, row), *span, sprite, quad.tint);
  }
}

}  // namespace

bool CanFillParticles(const SDL_Surface& target) {
  return target.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&target);
}

void FillParticles(SDL_Surface& target, const SDL_Rect& clip, const Pixels& sprite,
                   const ParticleSystem& system, const Affine2& toPixels) {
  if (toPixels.Determinant() == 0) return;
  static std::vector<Quad> quads;  // reused: the game runs on one thread
  quads.clear();
  for (const Particle& particle : system.particles()) {
    const SDL_Color tint = ParticleTint(system, particle);
    if (tint.a == 0 || system.SizeOf(particle) <= 0) continue;
    quads.push_back(QuadOf(clip, sprite, ParticlePose(system, particle, toPixels), tint));
  }
  Warm(target, quads);
  for (const Quad& quad : quads) Fill(target, sprite, quad);
}

}  // namespace engine
