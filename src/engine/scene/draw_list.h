#pragma once
// The order in which a scene is drawn, shared by the renderer and by pointer
// routing (which walks it backwards: what is drawn last is hit first).
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Scene;

struct DrawItem {
  Graphic* graphic;
  Affine2 world;       // object units → frame units (world, or the screen canvas's)
  bool screenSpace;    // under a screen canvas: not moved by the camera
  const GameObject* clip;  // nearest masking ancestor, or null
  Affine2 clipWorld;       // its frame matrix, like `world`
};

struct DrawList {
  std::vector<DrawItem> items;  // back to front
  Camera* camera = nullptr;     // first active camera, if any
};

// Graphics of active objects: world objects by sortingOrder (stable), then the
// canvases by sortingOrder, each in hierarchy order.
void BuildDrawList(const Scene& scene, DrawList& out);

}  // namespace engine
