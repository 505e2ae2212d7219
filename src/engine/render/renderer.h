#pragma once
// Draws a scene onto an SDL renderer: the reference frame letterboxed into the
// output (black bars, the frame in the camera's background colour, black
// without a camera), then every drawable of the scene's DrawList back to front.
#include "engine/render/fonts.h"
#include "engine/render/silhouette_cache.h"
#include "engine/render/sprite_pixels.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text_cache.h"
#include "engine/render/viewport.h"
#include "engine/scene/draw_list.h"

namespace engine {

class Image;
class ParticleSystem;
class RectTransform;
class Resources;
class Scene;
class Text;

class Renderer {
 public:
  // target stays the caller's and must outlive the renderer, as must pixels:
  // the surface a software target draws into, when the caller has it, for
  // particles filled by hand.
  Renderer(SDL_Renderer* target, const Resources& resources, SDL_Surface* pixels = nullptr);

  // One frame at the target's output size in pixels (not window points, so a
  // high-density display gets sharp text). Does not present.
  void Draw(const Scene& scene);

  // Of the last Draw.
  const Viewport& viewport() const { return viewport_; }
  FontLibrary& fonts() { return fonts_; }
  const TextCache& texts() const { return texts_; }
  const SpriteCache& sprites() const { return sprites_; }

 private:
  void DrawImage(const Image& image, const Affine2& toPixels, const RectTransform* rect);
  void DrawText(const Text& text, const Affine2& toPixels, const RectTransform* rect);
  void DrawEffect(const ParticleSystem& effect, const Texture& sprite, const Affine2& toPixels);
  // Frame rectangle, cut to the item's mask when it has one; false when nothing is left.
  bool ClipTo(const DrawItem& item, const Affine2& worldToPixels);

  SDL_Renderer* target_;
  FontLibrary fonts_;
  SpriteCache sprites_;
  SilhouetteCache silhouettes_;
  TextCache texts_;
  SpritePixels spritePixels_;
  SDL_Surface* pixels_;  // null unless particles can be filled into it
  Viewport viewport_;
  DrawList list_;
  SDL_Rect frame_{};
  SDL_Rect clip_{};
};

}  // namespace engine
