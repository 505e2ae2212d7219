#pragma once
// Sprite textures read back into memory as ARGB8888 pixels, for drawing by
// hand into a software renderer's surface. Read on the renderer the first
// time a sprite is asked for, and kept for the renderer's life like the sprites.
#include <map>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct Pixels {
  int width = 0, height = 0;
  std::vector<Uint32> argb;  // rows top to bottom, width apart
  // Every pixel with any alpha is white: the tint alone gives the colour,
  // and alpha holds all there is to know, a byte a pixel.
  bool white = false;
  std::vector<Uint8> alpha;
};

class SpritePixels {
 public:
  explicit SpritePixels(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null when the renderer cannot draw into a texture or read one back (said
  // once in the log). picture must outlive the cache.
  const Pixels* Get(const Texture& picture);

 private:
  SDL_Renderer* renderer_;
  std::map<const Texture*, Pixels> pixels_;
};

}  // namespace engine
