#pragma once
// Sprite textures by resource name (PNG or SVG), loaded on first use and kept
// for the renderer's life: the game has a few dozen.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

class Resources;

class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, const Resources& resources);

  // Throws MissingResource for an unknown name; null when the file cannot be
  // read (said once in the log).
  const Texture* Get(std::string_view name);
  // One white pixel, for images without a sprite.
  const Texture& White() const { return white_; }

 private:
  SDL_Renderer* renderer_;
  const Resources& resources_;
  std::map<std::string, Texture, std::less<>> textures_;
  Texture white_;
};

}  // namespace engine
