#pragma once
// Where the portrait reference frame sits in a window: scaled uniformly to
// fit, centred, with bars on the two sides it does not fill.
#include "engine/core/math.h"
#include "engine/scene/canvas.h"

namespace engine {

class Camera;

class Viewport {
 public:
  // windowSize in pixels (or in window points, for mouse positions); a side
  // below one pixel counts as one, so a minimised window still maps.
  explicit Viewport(Vec2 windowSize = kReferenceSize * kReferencePixelsPerUnit);

  Vec2 windowSize() const { return window_; }
  // Pixels per frame unit: 100 at 540 × 960, 200 at 1080 × 1920.
  float pixelsPerUnit() const { return scale_; }
  // The frame's rectangle in window pixels: top-left corner and size.
  Vec2 frameOrigin() const { return origin_; }
  Vec2 frameSize() const { return kReferenceSize * scale_; }

  // Frame units (origin at the frame's centre, y up) → window pixels (origin
  // at the top-left, y down), and back. Points in the bars map outside ±kReferenceSize / 2.
  Vec2 ToPixels(Vec2 units) const;
  Vec2 ToUnits(Vec2 pixels) const;
  // The same map as ToPixels, to compose with object matrices.
  Affine2 UnitsToPixels() const;

 private:
  Vec2 window_;
  float scale_;
  Vec2 origin_;
};

// World units → frame units as the camera sees them: its position at the
// frame's centre, orthographicSize world units from there to the top edge.
Affine2 CameraToFrame(const Camera& camera);

}  // namespace engine
