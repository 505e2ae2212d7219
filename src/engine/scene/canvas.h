#pragma once
// Canvases hold UI; the camera looks at the world.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// The portrait reference frame every canvas and the camera are laid out in,
// letterboxed into any window.
inline constexpr Vec2 kReferenceSize{5.4f, 9.6f};
inline constexpr float kReferencePixelsPerUnit = 100.0f;

class Canvas : public Component {
 public:
  Canvas() : Component(DrawRole::Canvas) {}
  enum class Mode {
    Screen,  // on top of the world, fixed to the screen, origin at its centre
    World,   // placed in the world, seen through the camera
  };
  Mode mode = Mode::Screen;
  int sortingOrder = 0;  // higher canvases draw later and catch presses first
};

// Orthographic camera; the object's position is the centre of the view.
class Camera : public Component {
 public:
  Camera() : Component(DrawRole::Camera) {}
  float orthographicSize = kReferenceSize.y / 2;  // half the visible height
  Color background{0.08f, 0.09f, 0.11f, 1};
};

}  // namespace engine
