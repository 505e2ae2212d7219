#pragma once
// SDL's software renderer drawing into a surface in memory: needs no window
// and no video driver. The headless backend draws here; tests read it back.
#include "engine/render/sdl_handles.h"

namespace engine {

class OffscreenTarget {
 public:
  // Pixels; the default is the reference frame at 100 pixels per unit.
  // Throws std::runtime_error when SDL cannot make the surface or renderer.
  explicit OffscreenTarget(int width = 540, int height = 960);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // What the renderer draws into.
  SDL_Surface* surface() const { return surface_.get(); }
  // The pixel drawn at (x, y) from the top-left corner; opaque black outside.
  SDL_Color Pixel(int x, int y) const;

 private:
  SdlPtr<SDL_Surface> surface_;
  SdlPtr<SDL_Renderer> renderer_;
};

// Writes the renderer's current target as a PNG; false (and a log line) on failure.
bool SavePng(SDL_Renderer* renderer, const char* path);

}  // namespace engine
