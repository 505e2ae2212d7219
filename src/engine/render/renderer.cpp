/*
 * Renders one frame of a scene through SDL, from the cleared background to the last item of the
 * draw list. Draw works out the viewport and frame rectangle first, since the clip and the
 * matrices handed to the per-kind draw methods depend on them. Each item then passes through
 * ClipTo, which either sets its clip or drops it, and goes to the image, text or particle path
 * with a matrix into output pixels. The clip rectangle is shared state: SDL applies it to queued
 * drawing, while particles filled directly into the surface receive it as an argument.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_particles.h"
#include "engine/render/draw_quad.h"
#include "engine/render/particle_fill.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"

namespace engine {
namespace {

// Past this an em is bigger than any screen; the texture would only cost memory.
constexpr int kMaxTextPixels = 1024;

// All four corners are mapped, because under a rotation or a flipped axis the mapped min and max
// need not be the extremes. A rotated rectangle yields its upright bounding box.
SDL_Rect PixelBounds(const Affine2& toPixels, Vec2 min, Vec2 max) {
  const Vec2 corners[] = {toPixels.Apply(min), toPixels.Apply(max), toPixels.Apply({min.x, max.y}),
                          toPixels.Apply({max.x, min.y})};
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  // Edges are rounded, not the size, so rectangles sharing an edge still meet: 0.4 to 10.6 gives x
  // 0 and width 11, and a neighbour starting at 10.6 begins at 11.
  const int x = static_cast<int>(std::lround(low.x)), y = static_cast<int>(std::lround(low.y));
  return {x, y, static_cast<int>(std::lround(high.x)) - x, static_cast<int>(std::lround(high.y)) - y};
}

bool SameRect(const SDL_Rect& p, const SDL_Rect& q) { return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h; }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  SDL_SetRenderDrawColor(renderer, channel(color.r), channel(color.g), channel(color.b), 255);
}

}  // namespace

// An unsuitable surface is stored as null, so DrawEffect need only test the pointer. fonts_ has to
// stay declared before texts_, which is constructed from it.
Renderer::Renderer(SDL_Renderer* target, const Resources& resources, SDL_Surface* pixels)
    : target_(target),
      fonts_(resources),
      sprites_(target, resources),
      silhouettes_(target),
      texts_(target, fonts_),
      spritePixels_(target),
      pixels_(pixels && CanFillParticles(*pixels) ? pixels : nullptr) {}

void Renderer::Draw(const Scene& scene) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(target_, &width, &height);
  viewport_ = Viewport({static_cast<float>(width), static_cast<float>(height)});
  BuildDrawList(scene, list_);

  SDL_RenderSetClipRect(target_, nullptr);
  frame_ = PixelBounds(viewport_.UnitsToPixels(), kReferenceSize * -0.5f, kReferenceSize * 0.5f);
  const Color background = list_.camera ? list_.camera->background : Color{0, 0, 0, 1};
  const bool bars = frame_.x > 0 || frame_.y > 0 || frame_.w < width || frame_.h < height;
  SetDrawColor(target_, bars ? Color{0, 0, 0, 1} : background);
  SDL_RenderClear(target_);
  if (bars) {
    SetDrawColor(target_, background);
    SDL_RenderFillRect(target_, &frame_);
  }

  // Nothing is drawn over the bars.
  clip_ = frame_;
  // clip_ must mirror what SDL was last given, because ClipTo skips the call when the two
  // rectangles match.
  SDL_RenderSetClipRect(target_, &clip_);
  const Affine2 screenToPixels = viewport_.UnitsToPixels();
  const Affine2 worldToPixels = list_.camera ? screenToPixels * CameraToFrame(*list_.camera) : screenToPixels;
  for (const DrawItem& item : list_.items) {
    const Affine2& space = item.screenSpace ? screenToPixels : worldToPixels;
    if (!ClipTo(item, space)) continue;
    const RectTransform* rect = item.graphic->gameObject().rectTransform();
    if (auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, space * item.world, rect);
    else if (auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, space * item.world, rect);
    else if (auto* effect = dynamic_cast<const ParticleSystem*>(item.graphic); effect && !effect->particles().empty())
      if (const Texture* sprite = sprites_.Get(effect->settings().sprite))
        DrawEffect(*effect, *sprite, ParticlesToPixels(*effect, item, space));
  }
  SDL_RenderSetClipRect(target_, nullptr);
  texts_.EndFrame();
}

// Starts from the whole frame for each item, so one item's mask never narrows the next one's. On
// false, clip_ and SDL's clip stay as they were, still in step.
bool Renderer::ClipTo(const DrawItem& item, const Affine2& space) {
  SDL_Rect wanted = frame_;
  if (const RectTransform* mask = item.clip ? item.clip->rectTransform() : nullptr) {
    const SDL_Rect bounds = PixelBounds(space * item.clipWorld, mask->rectMin(), mask->rectMax());
    if (!SDL_IntersectRect(&frame_, &bounds, &wanted)) return false;
  }
  if (!SameRect(wanted, clip_)) {
    clip_ = wanted;
    SDL_RenderSetClipRect(target_, &clip_);
  }
  return true;
}

void Renderer::DrawImage(const Image& image, const Affine2& toPixels, const RectTransform* rect) {
  const Texture* texture = image.sprite.empty() ? &sprites_.White() : sprites_.Get(image.sprite);
  if (!texture) return;
  const Vec2 half = texture->size * (Image::kUnitsPerPixel / 2);
  const Vec2 min = rect ? rect->rectMin() : half * -1.0f;
  const Vec2 max = rect ? rect->rectMax() : half;
  const bool plain = image.sprite.empty() && image.flash <= 0;
  // When FillUpright returns false, the image goes on to the general quad below.
  if (plain && FillUpright(target_, toPixels, min, max, image.color)) return;
  const float flash = std::clamp(image.flash, 0.0f, 1.0f);
  // At full flash the picture is all silhouette: drawn beneath, its half-clear edges would show through.
  if (flash < 1) DrawQuad(target_, *texture, toPixels, min, max, image.color, image.flipX);
  if (flash <= 0) return;
  // The silhouette is laid over the picture with the two alphas multiplied: image alpha 0.8 at
  // flash 0.25 gives white at 0.2.
  if (const Texture* white = silhouettes_.Get(image.sprite, *texture))
    DrawQuad(target_, *white, toPixels, min, max, {1, 1, 1, image.color.a * flash}, image.flipX);
}

void Renderer::DrawEffect(const ParticleSystem& effect, const Texture& sprite, const Affine2& toPixels) {
  // The surface is reachable, a texture drawn into is not.
  if (pixels_ && !SDL_GetRenderTarget(target_))
    if (const Pixels* picture = spritePixels_.Get(sprite)) {
      // SDL may still hold earlier draws in its queue; without the flush they would land after the
      // particles and cover them.
      SDL_RenderFlush(target_);
      FillParticles(*pixels_, clip_, *picture, effect, toPixels);
      return;
    }
  DrawParticles(target_, sprite, effect, toPixels);
}

void Renderer::DrawText(const Text& text, const Affine2& toPixels, const RectTransform* rect) {
  if (text.text.empty() || text.fontSize <= 0 || text.color.a <= 0) return;
  // fontSize is an em in the object's own units, like its rectangle, so the
  // object's scale and the viewport scale it like everything else: on screen
  // an em is fontSize × the object's scale into the frame × pixels per unit
  // (24 under a 0.01 scale: 24 px at 540 × 960, 48 px at 1080 × 1920). It is
  // rasterised at that size and drawn 1:1, never stretched from another.
  const float pixelsPerUnit = std::sqrt(std::abs(toPixels.Determinant()));
  // The square root of the determinant's size is the scale of lengths, and taking its absolute
  // value allows for a mirrored axis.
  const float emPixels = static_cast<float>(text.fontSize) * pixelsPerUnit;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(emPixels)), 0, kMaxTextPixels);
  // This also stops a zero scale before the divisions by pixelsPerUnit below.
  if (pixelSize == 0) return;
  const int alignment = static_cast<int>(text.alignment);
  // Row by row, three to a row: 5 gives column 2 and row 1, the right edge at middle height.
  const int column = alignment % 3, row = alignment / 3;
  TextStyle style{text.font, pixelSize, text.bold, text.lineSpacing, text.characterSpacing, column};
  const Texture* texture = texts_.Get(text.text, style);
  if (!texture) return;

  const Vec2 size = texture->size * (1 / pixelsPerUnit);
  const Vec2 low = rect ? rect->rectMin() : Vec2{}, high = rect ? rect->rectMax() : Vec2{};
  // Half the spare width per column: in a rectangle from -50 to 50, text 40 wide starts at -50,
  // -20 or 10. Without a rectangle the spare is -40, so column 1 centres it on the origin.
  const float left = low.x + (high.x - low.x - size.x) * static_cast<float>(column) / 2;
  const float top = high.y - (high.y - low.y - size.y) * static_cast<float>(row) / 2;
  // The plain texture was fetched before the style gains its outline, and its pointer is used
  // again after the second Get, so that call must not invalidate it.
  style.outline = static_cast<int>(std::lround(text.outlineWidth * pixelsPerUnit));
  if (style.outline > 0 && text.outlineColor.a > 0)
    if (const Texture* outline = texts_.Get(text.text, style)) {
      // Taken from the rounded pixel width, not outlineWidth: 1.2 units at 2 pixels each round to
      // 2 pixels, hence a reach of 1 unit.
      const float reach = static_cast<float>(style.outline) / pixelsPerUnit;
      Color color = text.outlineColor;
      color.a *= text.color.a;
      DrawQuad(target_, *outline, toPixels, {left - reach, top - size.y - reach},
               {left + size.x + reach, top + reach}, color);
    }
  DrawQuad(target_, *texture, toPixels, {left, top - size.y}, {left + size.x, top}, text.color);
}

}  // namespace engine
