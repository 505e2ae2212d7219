#pragma once
// Drawing into another texture resets the clip and changes the draw blend
// mode: whoever draws into a cache texture mid-frame gives the frame both back.
// Cache textures start from a picture copied as it is.
#include "engine/render/sdl_handles.h"

namespace engine {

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

// The whole picture onto the render target, neither blended nor tinted. Every
// draw sets the picture's blend mode again, so none is given back.
inline void CopyAsItIs(SDL_Renderer* renderer, SDL_Texture* picture) {
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
}

}  // namespace engine
