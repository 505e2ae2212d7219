/*
 * Cuts an outline into convex pieces, keeping it whole when it already qualifies and clipping ears
 * off it otherwise. ConvexPieces settles the winding first, because the later tests read a
 * positive cross product as a left turn. Pieces that are too thin are dropped, so an outline may
 * yield none.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping a and b
// gives -1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Counter-clockwise, no near-duplicate neighbours, no straight corners.
bool Usable(const std::vector<Vec2>& piece) {
  const std::size_t n = piece.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
    if (Length(b - a) < kMinPieceEdge || Cross(a, b, c) <= 0) return false;
  }
  return true;
}

// Straight corners pass here but fail Usable, so a square with an extra point mid-edge goes to
// Triangulate.
bool Convex(const std::vector<Vec2>& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < 0) return false;
  return true;
}

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping: O(n^3), fine for the dozen corners of a sprite outline.
void Triangulate(std::vector<Vec2> polygon, std::vector<std::vector<Vec2>>& out) {
  while (polygon.size() > 3) {
    const std::size_t n = polygon.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const Vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
      const float turn = Cross(a, b, c);
      // A reflex corner cannot be an ear.
      if (turn < 0) continue;
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        const Vec2 p = polygon[j];
        // Compared by value, so a repeated point equal to an ear's corner does not block it.
        if (p == a || p == b || p == c) continue;
        empty = !Inside(p, a, b, c);
      }
      if (!empty) continue;
      // A straight corner is dropped without a piece.
      if (std::vector<Vec2> ear{a, b, c}; turn > 0 && Usable(ear)) out.push_back(std::move(ear));
      // The corner goes even when its ear was too thin to keep, or the loop would stall. Six
      // corners give at most four triangles.
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return;  // not simple: keep what was found
  }
  if (Usable(polygon)) out.push_back(std::move(polygon));
}

}  // namespace

void ConvexPieces(std::vector<Vec2> outline, std::vector<std::vector<Vec2>>& out) {
  if (outline.size() < 3) return;
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  if (outline.size() <= static_cast<std::size_t>(kMaxPieceVertices) && Convex(outline) && Usable(outline)) {
    out.push_back(std::move(outline));
    return;
  }
  Triangulate(std::move(outline), out);
}

}  // namespace engine
