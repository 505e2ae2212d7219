#include "engine/render/sprite_cache.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

Texture MakeWhite(SDL_Renderer* renderer) {
  SdlPtr<SDL_Surface> pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
  return UploadTexture(renderer, *pixel);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer), resources_(resources), white_(MakeWhite(renderer)) {}

const Texture* SpriteCache::Get(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    const std::string path = resources_.Path(name).string();
    Texture texture;
    if (SdlPtr<SDL_Surface> surface{IMG_Load(path.c_str())}) texture = UploadTexture(renderer_, *surface);
    else log::Error("cannot read sprite \"" + std::string(name) + "\" from " + path + ": " + IMG_GetError());
    it = textures_.emplace(std::string(name), std::move(texture)).first;
  }
  return it->second.handle ? &it->second : nullptr;
}

}  // namespace engine
