#pragma once
// A scene to draw in tests: a camera with a plain blue background and a
// full-frame screen canvas, drawn off-screen and read back pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/graphic.h"

namespace engine::testing {

inline constexpr SDL_Color kBackground{0, 0, 255, 255};

// Pixels that differ from the background, and their bounding box (inclusive).
struct Ink {
  int count = 0;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 3);

class RenderFixture {
 public:
  explicit RenderFixture(int width = 540, int height = 960);

  Scene& scene() { return engine.scene(); }
  // A child with a layout rectangle: centre at position, size in the parent's units.
  GameObject& AddRect(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr);
  Image& AddImage(const std::string& sprite, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr);
  // Text as the toolkit makes it: a box of 100 object units per frame unit, under a 0.01 scale.
  Text& AddText(const std::string& text, Vec2 position, Vec2 size, int fontSize, GameObject* parent = nullptr);

  void Draw() { renderer->Draw(scene()); }
  // The pixel under a point of the frame (units).
  SDL_Color At(Vec2 units);
  Ink FindInk(SDL_Rect pixels, int threshold = 60);
  Ink FindInk(Vec2 minUnits, Vec2 maxUnits, int threshold = 60);
  Ink FindInk(int threshold = 60);

  Engine engine{Engine::Options{}};
  GameObject& canvas;
  Camera& camera;
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace engine::testing
