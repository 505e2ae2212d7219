/*
 * Looks a sprite's texture up by name and, on a miss, has the picture decoded and handed back
 * through Take, so pictures read ahead and pictures read late fill the same map.
 */
#include "engine/render/sprite_cache.h"

namespace engine {
namespace {

Texture MakeWhite(SDL_Renderer* renderer) {
  SdlPtr<SDL_Surface> pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
  return UploadTexture(renderer, *pixel);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Resources& resources)
    : SpriteSink(resources), renderer_(renderer), white_(MakeWhite(renderer)) {}

const Texture* SpriteCache::Get(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    ++misses_;
    ReadSprite(resources(), name);  // hands the picture to Take
    it = textures_.find(name);
  }
  return it->second.handle ? &it->second : nullptr;
}

void SpriteCache::Take(std::string_view name, SDL_Surface* pixels) {
  // An empty Texture records a failed read, so later Gets answer null without decoding again.
  // emplace leaves an existing entry alone, so pointers already handed out stay valid.
  textures_.emplace(std::string(name), pixels ? UploadTexture(renderer_, *pixels) : Texture{});
}

}  // namespace engine
