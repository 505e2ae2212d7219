#include "engine/render/draw_quad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

float Dot(Vec2 p, Vec2 q) { return p.x * q.x + p.y * q.y; }
float Cross(Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; }

// A shear has no SDL_RenderCopyEx form: two triangles carry it.
void DrawSheared(SDL_Renderer* renderer, SDL_Texture* texture, Vec2 topLeft, Vec2 right, Vec2 down, SDL_Color color,
                 bool flipX) {
  const float left = flipX ? 1.0f : 0.0f, far = 1 - left;
  const auto vertex = [&](Vec2 p, float u, float v) { return SDL_Vertex{{p.x, p.y}, color, {u, v}}; };
  const SDL_Vertex corners[] = {vertex(topLeft, left, 0), vertex(topLeft + right, far, 0),
                                vertex(topLeft + right + down, far, 1), vertex(topLeft + down, left, 1)};
  static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
}

}  // namespace

void DrawQuad(SDL_Renderer* renderer, const Texture& image, const Affine2& toPixels, Vec2 min, Vec2 max, Color color,
              bool flipX) {
  SDL_Texture* texture = image.handle.get();
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  if (tint.a == 0) return;
  // The texture's top-left corner and its two edges, in pixels (y down).
  Vec2 topLeft = toPixels.Apply({min.x, max.y});
  Vec2 right = toPixels.Apply({max.x, max.y}) - topLeft;
  const Vec2 down = toPixels.Apply({min.x, min.y}) - topLeft;
  const float turn = Cross(right, down);
  if (turn == 0) return;
  if (std::abs(Dot(right, down)) > 1e-3f * std::abs(turn)) {
    DrawSheared(renderer, texture, topLeft, right, down, tint, flipX);
    return;
  }
  // A mirrored pose is the unmirrored one seen from its other edge, flipped.
  if (turn < 0) {
    topLeft = topLeft + right;
    right = right * -1.0f;
    flipX = !flipX;
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const float width = std::hypot(right.x, right.y), height = std::hypot(down.x, down.y);
  const float degrees = std::atan2(right.y, right.x) * 57.29577951308232f;
  const bool upright = std::abs(degrees) < 0.01f;
  // Blending costs the software renderer as much as the copy itself; an
  // upright opaque rectangle covers its pixels whole. (Turned, its corners would not.)
  SDL_SetTextureBlendMode(texture, upright && image.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright && !flipX) {
    // Whole pixels, so a texture drawn at its own size takes the unscaled copy.
    const SDL_Rect at{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                      static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    return;
  }
  const Vec2 centre = topLeft + (right + down) * 0.5f;
  const SDL_FRect at{centre.x - width / 2, centre.y - height / 2, width, height};
  SDL_RenderCopyExF(renderer, texture, nullptr, &at, degrees, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool FillUpright(SDL_Renderer* renderer, const Affine2& toPixels, Vec2 min, Vec2 max, Color color) {
  // Pixels are y down: the rectangle's top-left corner is (min.x, max.y).
  const Vec2 topLeft = toPixels.Apply({min.x, max.y}), low = toPixels.Apply(min), high = toPixels.Apply(max);
  const bool upright = low.x == topLeft.x && high.y == topLeft.y && high.x > topLeft.x && low.y > topLeft.y;
  if (!upright) return false;
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  if (tint.a == 0) return true;
  // Rounded as DrawQuad rounds an upright texture: the same pixels.
  const SDL_Rect at{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                    static_cast<int>(std::lround(high.x - topLeft.x)),
                    static_cast<int>(std::lround(low.y - topLeft.y))};
  SDL_SetRenderDrawBlendMode(renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
  SDL_RenderFillRect(renderer, &at);
  return true;
}

}  // namespace engine
