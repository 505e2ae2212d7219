/*
 * Makes and keeps turned copies of sprites. MakeTurned rotates the corners of the ink rectangle
 * about the sprite's centre, sizes a target texture to the box round them, and draws the whole
 * sprite into it, so whatever falls outside the box is cut off. Get fills one slot for each sprite
 * and angle on first use and remembers failures too.
 */
#include "engine/render/turned_sprites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/target_keeper.h"

namespace engine {
namespace {

constexpr float kRadiansPerTurn = 6.2831853f / TurnedSprites::kTurns;

TurnedSprites::Turned MakeTurned(SDL_Renderer* renderer, const Texture& picture, int turn) {
  const SDL_Rect& ink = picture.ink;
  // Nothing to draw: the empty texture makes Get return null, without a log entry.
  if (ink.w <= 0 || ink.h <= 0) return {};
  const float radians = static_cast<float>(turn) * kRadiansPerTurn;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const Vec2 centre = picture.size * 0.5f;
  // Pixels are y down, so this turns clockwise on screen.
  const auto turned = [&](Vec2 p) {
    // For turn 16, a quarter of 64, cs is about 0 and sn 1, so a point right of the centre, (1,
    // 0), goes to (0, 1), below it.
    const Vec2 q = p - centre;
    return Vec2{cs * q.x - sn * q.y, sn * q.x + cs * q.y};
  };
  const float inkLeft = static_cast<float>(ink.x), inkTop = static_cast<float>(ink.y);
  const float inkRight = inkLeft + static_cast<float>(ink.w), inkBottom = inkTop + static_cast<float>(ink.h);
  Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const Vec2 corner : {Vec2{inkLeft, inkTop}, Vec2{inkRight, inkTop}, Vec2{inkRight, inkBottom},
                            Vec2{inkLeft, inkBottom}}) {
    const Vec2 p = turned(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // Rounding outwards to whole pixels keeps the turned ink's edges inside. With low.x = -7.3 and
  // high.x = 7.3 the origin is -8 and the width 8 - (-8) = 16.
  const Vec2 origin{std::floor(low.x), std::floor(low.y)};
  const int width = static_cast<int>(std::ceil(high.x) - origin.x), height = static_cast<int>(std::ceil(high.y) - origin.y);
  SdlPtr<SDL_Texture> copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!copy) {
    log::Error(std::string("cannot make a turned particle sprite: ") + SDL_GetError());
    return {};
  }
  SDL_Texture* source = picture.handle.get();
  SDL_ScaleMode sampling = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(source, &sampling);
  SDL_SetTextureScaleMode(copy.get(), sampling);
  {
    // The block ends the keeper's life here, so the frame's target, clip and draw blend mode
    // return before the copy is handed on.
    const TargetKeeper keeper(renderer);
    SDL_SetRenderTarget(renderer, copy.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    // A new target's contents are undefined, and the turned picture does not reach the corners of
    // the box, so they have to be cleared to transparent.
    SDL_RenderClear(renderer);
    // Drawn by the same triangle filler as an unturned particle, its alpha copied as it is.
    const auto vertex = [&](Vec2 at, float u, float v) {
      // turned gives positions from the sprite's centre; taking origin away makes them positions
      // in the copy.
      const Vec2 p = turned(at) - origin;
      return SDL_Vertex{{p.x, p.y}, {255, 255, 255, 255}, {u, v}};
    };
    const SDL_Vertex corners[] = {vertex({0, 0}, 0, 0), vertex({picture.size.x, 0}, 1, 0),
                                  vertex(picture.size, 1, 1), vertex({0, picture.size.y}, 0, 1)};
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, source, corners, 4, kTriangles, 6);
    // Back to the mode UploadTexture gave it, for draws of the unturned sprite.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  const SDL_Rect whole{0, 0, width, height};
  return {{std::move(copy), {static_cast<float>(width), static_cast<float>(height)}, false, whole}, origin};
}

}  // namespace

const TurnedSprites::Turned* TurnedSprites::Get(const Texture& picture, int turn) {
  // turn indexes the array unchecked, so it must be within 0 to kTurns - 1. The key is the
  // picture's address, not its contents.
  std::optional<Turned>& slot = copies_[&picture][static_cast<std::size_t>(turn)];
  // An unset slot means not tried yet; a set slot with no handle means it failed or had no ink,
  // and is not tried again.
  if (!slot) slot = MakeTurned(renderer_, picture, turn);
  return slot->texture.handle ? &*slot : nullptr;
}

}  // namespace engine
