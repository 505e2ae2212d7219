/*
 * Renders into a memory surface and reads the results back, either one pixel at a time or as a
 * whole PNG. SavePng works with any renderer, since it copies the output through SDL instead of
 * touching a surface directly.
 */
#include "engine/render/offscreen.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
  // One check covers both steps, as a failed surface leaves the renderer null too.
  if (!renderer_) throw std::runtime_error(std::string("cannot make an off-screen renderer: ") + SDL_GetError());
}

SDL_Color OffscreenTarget::Pixel(int x, int y) const {
  // The renderer batches; the surface holds the pixels only once it has flushed.
  SDL_RenderFlush(renderer_.get());
  const SDL_Surface* pixels = surface_.get();
  SDL_Color color{0, 0, 0, 255};
  if (x < 0 || y < 0 || x >= pixels->w || y >= pixels->h) return color;
  // pitch counts bytes and may include padding, so the row is found in bytes before x counts whole
  // pixels.
  const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], pixels->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

bool SavePng(SDL_Renderer* renderer, const char* path) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);  // the target texture's size while one is set
  SdlPtr<SDL_Surface> frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // Each step needs the one before it, so the first failure skips the rest.
  if (!frame || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0 ||
      IMG_SavePNG(frame.get(), path) != 0) {
    log::Error(std::string("cannot write the screenshot ") + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
