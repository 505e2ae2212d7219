/*
 * Turns a surface into a texture set up for blended drawing, and scans the surface's pixels once
 * at upload to learn whether the picture is fully opaque.
 */
#include "engine/render/texture.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Only 32-bit pixels are looked at; anything else counts as see-through.
bool Opaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  // A format without alpha bits cannot hold a see-through pixel, so no scan is needed.
  if (format.Amask == 0) return true;
  if (format.BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface.h && opaque; ++y) {
    // Rows are stepped by pitch, in bytes, because they may be padded beyond w * 4. Both loops
    // stop at the first pixel whose alpha is not full.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w && opaque; ++x) opaque = (row[x] & format.Amask) == format.Amask;
  }
  SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace

Texture UploadTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
  SdlPtr<SDL_Texture> handle(SDL_CreateTextureFromSurface(renderer, &surface));
  if (!handle) {
    log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return {};
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle.get(), info.flags & SDL_RENDERER_SOFTWARE ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // The size and opacity come from surface, which the caller still owns and may free afterwards.
  return {std::move(handle), {static_cast<float>(surface.w), static_cast<float>(surface.h)}, Opaque(surface)};
}

}  // namespace engine
