#pragma once
// Copies of sprite textures turned to each of a fixed set of angles and cut
// to their ink, for the software renderer: it copies an upright texture for a
// fraction of what filling the triangles of a turned one costs it. Made on
// the renderer from the sprite's texture the first time an angle is asked
// for, and kept for the renderer's life like the sprites.
#include <array>
#include <map>
#include <optional>

#include "engine/render/texture.h"

namespace engine {

class TurnedSprites {
 public:
  // 5.6° apart: the corners of a 20-pixel particle land within half a pixel.
  static constexpr int kTurns = 64;

  struct Turned {
    Texture texture;
    Vec2 offset;  // the copy's top-left corner from the sprite's centre, in sprite pixels
  };

  explicit TurnedSprites(SDL_Renderer* renderer) : renderer_(renderer) {}

  // picture turned clockwise on screen by turn × 360° / kTurns (0 ≤ turn < kTurns);
  // null when it has no ink or the renderer cannot draw into a texture (said
  // in the log, once an angle). picture must outlive the cache.
  const Turned* Get(const Texture& picture, int turn);

 private:
  SDL_Renderer* renderer_;
  std::map<const Texture*, std::array<std::optional<Turned>, kTurns>> copies_;
};

}  // namespace engine
