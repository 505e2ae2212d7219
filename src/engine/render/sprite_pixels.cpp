/*
 * Copies a sprite into a temporary target texture, reads that back as ARGB8888 and keeps the
 * result under the Texture's address, so the slow read-back happens once for a sprite.
 */
#include "engine/render/sprite_pixels.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/target_keeper.h"

namespace engine {
namespace {

Pixels ReadBack(SDL_Renderer* renderer, const Texture& picture) {
  SDL_Texture* source = picture.handle.get();
  Pixels pixels;
  SDL_QueryTexture(source, nullptr, nullptr, &pixels.width, &pixels.height);
  SdlPtr<SDL_Texture> copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             pixels.width, pixels.height));
  pixels.argb.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  bool read = false;
  if (copy) {
    // Scoped to this block so that the frame's target is back in place before copy is destroyed.
    const TargetKeeper keeper(renderer);
    SDL_SetRenderTarget(renderer, copy.get());
    CopyAsItIs(renderer, source);
    read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                                pixels.width * 4) == 0;
  }
  if (read) {
    // 0x80FFFFFF and 0x00123456 both pass, the second because its alpha is zero; a single
    // 0x80FF0000 makes white false.
    pixels.white = std::all_of(pixels.argb.begin(), pixels.argb.end(),
                               [](Uint32 p) { return (p >> 24) == 0 || (p & 0xFFFFFF) == 0xFFFFFF; });
    for (const Uint32 p : pixels.argb) pixels.alpha.push_back(static_cast<Uint8>(p >> 24));
    return pixels;
  }
  log::Error(std::string("cannot read a particle sprite back: ") + SDL_GetError());
  return {};
}

}  // namespace

const Pixels* SpritePixels::Get(const Texture& picture) {
  auto it = pixels_.find(&picture);
  if (it == pixels_.end()) it = pixels_.emplace(&picture, ReadBack(renderer_, picture)).first;
  // An empty argb marks a failed read, which stays in the map so that it is neither retried nor
  // logged again.
  return it->second.argb.empty() ? nullptr : &it->second;
}

}  // namespace engine
