#pragma once
// Splits a simple polygon into pieces a physics engine can take: convex, at
// most kMaxPieceVertices corners, none too thin to weld. A convex outline
// that fits stays whole; anything else becomes triangles.
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr int kMaxPieceVertices = 8;
// Shorter edges than this (world units) are merged away by the solver.
inline constexpr float kMinPieceEdge = 0.01f;

// Appends the pieces of outline (either winding) to out, counter-clockwise.
void ConvexPieces(std::vector<Vec2> outline, std::vector<std::vector<Vec2>>& out);

}  // namespace engine
