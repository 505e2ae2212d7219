#include "engine/render/texture.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Coverage {
  bool opaque = true;
  SDL_Rect ink{};
};

// Only 32-bit pixels are looked at; anything else counts as see-through and inked all over.
Coverage CoverageOf(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  if (format.Amask == 0) return {true, whole};
  if (format.BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return {false, whole};
  bool opaque = true;
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      const Uint32 alpha = row[x] & format.Amask;
      opaque = opaque && alpha == format.Amask;
      if (alpha == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  SDL_UnlockSurface(&surface);
  if (right < 0) return {opaque, {}};
  return {opaque, {left, top, right - left + 1, bottom - top + 1}};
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
  const Coverage coverage = CoverageOf(surface);
  return {std::move(handle), {static_cast<float>(surface.w), static_cast<float>(surface.h)}, coverage.opaque,
          coverage.ink};
}

}  // namespace engine
