#pragma once
// A texture with its size, as the caches hand them out.
#include "engine/core/math.h"
#include "engine/render/sdl_handles.h"

namespace engine {

struct Texture {
  SdlPtr<SDL_Texture> handle;
  Vec2 size;            // pixels
  bool opaque = false;  // no pixel lets the background through
};

// Uploads surface for alpha-blended drawing; logs and returns an empty
// handle when the renderer refuses it. GPU renderers filter bilinearly; the
// software renderer samples the nearest pixel, which costs it a third as much.
Texture UploadTexture(SDL_Renderer* renderer, SDL_Surface& surface);

}  // namespace engine
