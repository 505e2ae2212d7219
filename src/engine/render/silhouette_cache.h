#pragma once
// White silhouettes of sprite textures, for flashing a picture: the same
// alpha, every colour white. Made on the renderer from the texture itself on
// the first flash of a sprite, and kept for the renderer's life like the sprites.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

class SilhouetteCache {
 public:
  explicit SilhouetteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The silhouette of picture, the texture of sprite `name`; null when the
  // renderer cannot draw into a texture (said once in the log).
  const Texture* Get(std::string_view name, const Texture& picture);

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace engine
