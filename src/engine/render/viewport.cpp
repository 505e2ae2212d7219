/*
 * Maps between frame units, window pixels and world units with uniform scales and offsets,
 * flipping y only between frame and window.
 */
#include "engine/render/viewport.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

// The smaller ratio makes the whole frame fit, and half of what is left over becomes the bar on
// each side. The members are initialised in declaration order, each from the one before.
Viewport::Viewport(Vec2 windowSize)
    : window_{std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)},
      scale_(std::min(window_.x / kReferenceSize.x, window_.y / kReferenceSize.y)),
      origin_((window_ - kReferenceSize * scale_) * 0.5f) {}

Vec2 Viewport::ToPixels(Vec2 units) const { return UnitsToPixels().Apply(units); }

Vec2 Viewport::ToUnits(Vec2 pixels) const {
  const Vec2 fromCorner = pixels - origin_;
  return {fromCorner.x / scale_ - kReferenceSize.x / 2, kReferenceSize.y / 2 - fromCorner.y / scale_};
}

Affine2 Viewport::UnitsToPixels() const {
  // The negative scale flips y, and the offsets put unit (0, 0) at the frame's centre.
  return {scale_, 0, 0, -scale_, origin_.x + kReferenceSize.x / 2 * scale_, origin_.y + kReferenceSize.y / 2 * scale_};
}

Affine2 CameraToFrame(const Camera& camera) {
  // An orthographicSize of half the reference height gives zoom 1; twice that gives 0.5. It must
  // not be zero.
  const float zoom = kReferenceSize.y / 2 / camera.orthographicSize;
  const Vec3 eye = camera.transform().position();
  return {zoom, 0, 0, zoom, -eye.x * zoom, -eye.y * zoom};
}

}  // namespace engine
