#pragma once
// Sprite textures by resource name (PNG or SVG), kept for the renderer's life.
// A picture decoded anywhere for these resources, read ahead or sized for
// layout, arrives here uploaded; a Get that finds nothing decodes it while
// drawing, which the frame feels.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/resources/sprite_size.h"

namespace engine {

class SpriteCache final : public SpriteSink {
 public:
  SpriteCache(SDL_Renderer* renderer, const Resources& resources);

  // Throws MissingResource for an unknown name; null when the file cannot be
  // read (said once in the log).
  const Texture* Get(std::string_view name);
  // One white pixel, for images without a sprite.
  const Texture& White() const { return white_; }
  // Gets that had to decode the picture themselves.
  int misses() const { return misses_; }

  bool Holds(std::string_view name) const override { return textures_.find(name) != textures_.end(); }
  void Take(std::string_view name, SDL_Surface* pixels) override;

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, Texture, std::less<>> textures_;
  Texture white_;
  int misses_ = 0;
};

}  // namespace engine
