#include "engine/resources/sprite_size.h"

#include <SDL_image.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// By file path, so engines over different roots never share a size.
std::map<std::string, Vec2, std::less<>>& Sizes() {
  static std::map<std::string, Vec2, std::less<>> sizes;
  return sizes;
}

}  // namespace

Vec2 SpritePixelSize(const Resources& resources, std::string_view name) {
  auto& cache = Sizes();
  const std::string path = resources.Path(name).string();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  Vec2 size;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
  } else {
    log::Error("cannot read sprite " + std::string(name) + ": " + IMG_GetError());
  }
  cache.emplace(path, size);
  return size;
}

void ForgetSpriteSizes() { Sizes().clear(); }

}  // namespace engine
