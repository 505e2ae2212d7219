#include "engine/render/silhouette_cache.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Drawing into another texture resets the clip, and the silhouette draws
// additively: the frame being drawn needs both back.
class TargetKeeper {
 public:
  explicit TargetKeeper(SDL_Renderer* renderer)
      : renderer_(renderer),
        target_(SDL_GetRenderTarget(renderer)),
        clipped_(SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer, &clip_);
    SDL_GetRenderDrawBlendMode(renderer, &blend_);
  }
  ~TargetKeeper() {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
  }
  TargetKeeper(const TargetKeeper&) = delete;
  TargetKeeper& operator=(const TargetKeeper&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_;
  bool clipped_;
  SDL_Rect clip_{};
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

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
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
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
