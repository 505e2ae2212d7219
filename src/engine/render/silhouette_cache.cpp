#include "engine/render/silhouette_cache.h"

#include "engine/core/log.h"
#include "engine/render/target_keeper.h"

namespace engine {
namespace {

Texture MakeSilhouette(SDL_Renderer* renderer, const Texture& picture) {
  SDL_Texture* source = picture.handle.get();
  int width = 0, height = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
  SdlPtr<SDL_Texture> white(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!white) {
    log::Error(std::string("cannot make a flash silhouette: ") + SDL_GetError());
    return {};
  }
  SDL_ScaleMode sampling = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(source, &sampling);
  SDL_SetTextureScaleMode(white.get(), sampling);  // so it covers the same pixels as the picture
  SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_BLEND);
  {
    const TargetKeeper keeper(renderer);
    SDL_SetRenderTarget(renderer, white.get());
    // The picture copied with its alpha, then white added: every colour
    // saturates and adding leaves the alpha as it is.
    CopyAsItIs(renderer, source);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderFillRect(renderer, nullptr);
  }
  return {std::move(white), picture.size, picture.opaque};
}

}  // namespace

const Texture* SilhouetteCache::Get(std::string_view name, const Texture& picture) {
  auto it = textures_.find(name);
  if (it == textures_.end())
    it = textures_.emplace(std::string(name), MakeSilhouette(renderer_, picture)).first;
  return it->second.handle ? &it->second : nullptr;
}

}  // namespace engine
