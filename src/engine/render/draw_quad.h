#pragma once
// One textured rectangle of an object, in whatever pose its matrix gives it.
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Stretches texture over the rectangle min..max of an object's units, which
// toPixels maps to output pixels (turned, scaled, mirrored or sheared);
// color multiplies the texture, flipX mirrors it within the rectangle.
// Takes the cheapest SDL call that draws the pose exactly.
void DrawQuad(SDL_Renderer* renderer, const Texture& texture, const Affine2& toPixels, Vec2 min, Vec2 max, Color color,
              bool flipX = false);

}  // namespace engine
