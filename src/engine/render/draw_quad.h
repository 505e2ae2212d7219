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

// The same rectangle in one colour, as a fill, when toPixels keeps it upright
// and unmirrored (else it needs a texture: false). The software renderer
// stretches a texture over all of a rectangle however much of it the clip
// cuts away, and fills only what is seen.
bool FillUpright(SDL_Renderer* renderer, const Affine2& toPixels, Vec2 min, Vec2 max, Color color);

}  // namespace engine
