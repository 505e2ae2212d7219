/*
 * Builds a scene with one canvas and one camera, draws it off-screen and reads the result back as
 * pixels. A test adds rectangles, images or texts, which hang under the canvas unless given a
 * parent, calls Draw, then asks At or FindInk. Both read the target as drawn, so a change to the
 * scene shows only after another Draw.
 */
#include "render_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine::testing {
namespace {

GameObject& MakeCanvas(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.transform().AddRect().sizeDelta = kReferenceSize;
  return canvas;
}

Camera& MakeCamera(Scene& scene) {
  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
  // Must stay equal to kBackground, since FindInk counts as ink what differs from that constant.
  camera.background = {0, 0, 1, 1};
  return camera;
}

}  // namespace

::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance) {
  // Alpha is not compared. Each channel is held to the tolerance by itself: with 3, a red of 252
  // matches 255 and 251 does not.
  const int channels[][2] = {{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b}};
  for (const auto& channel : channels)
    if (std::abs(channel[0] - channel[1]) > tolerance)
      return ::testing::AssertionFailure() << "rgb(" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                           << ") is not rgb(" << +expected.r << ", " << +expected.g << ", "
                                           << +expected.b << ") ± " << tolerance;
  return ::testing::AssertionSuccess();
}

// Members are built in the order the class declares them: engine first, because scene() reads it,
// and target before renderer, which takes its surface. Destruction runs backwards, so the renderer
// goes before the things it was given.
RenderFixture::RenderFixture(int width, int height)
    : canvas(MakeCanvas(scene())),
      camera(MakeCamera(scene())),
      target(std::make_unique<OffscreenTarget>(width, height)),
      renderer(std::make_unique<Renderer>(target->renderer(), engine.resources(), target->surface())) {}

GameObject& RenderFixture::AddRect(const std::string& name, Vec2 position, Vec2 size, GameObject* parent) {
  GameObject& object = scene().CreateObject(name, parent ? parent : &canvas);
  RectTransform& rect = object.transform().AddRect();
  rect.sizeDelta = size;
  rect.anchoredPosition = position;
  return object;
}

Image& RenderFixture::AddImage(const std::string& sprite, Vec2 position, Vec2 size, Color color, GameObject* parent) {
  Image& image = AddRect(sprite, position, size, parent).AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

Text& RenderFixture::AddText(const std::string& text, Vec2 position, Vec2 size, int fontSize, GameObject* parent) {
  // At 540 by 960 a frame unit is 100 pixels, so directly under the canvas a size of {5, 1} covers
  // 500 by 100 pixels and fontSize equals the em in pixels.
  GameObject& object = AddRect("text", position, size * 100, parent);
  object.transform().localScale = {0.01f, 0.01f, 1};
  Text& component = object.AddComponent<Text>();
  component.text = text;
  component.fontSize = fontSize;
  return component;
}

SDL_Color RenderFixture::At(Vec2 units) {
  const Vec2 pixel = renderer->viewport().ToPixels(units);
  return target->Pixel(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

Ink RenderFixture::FindInk(Vec2 minUnits, Vec2 maxUnits, int threshold) {
  const Viewport& viewport = renderer->viewport();
  // Units grow upwards and pixels downwards, so the top-left pixel comes from the smallest x and
  // the largest y. At 540 by 960, {-2, 0} to {2, 1} becomes left 70, top 380, 400 wide and 100
  // high.
  const Vec2 low = viewport.ToPixels({minUnits.x, maxUnits.y}), high = viewport.ToPixels({maxUnits.x, minUnits.y});
  const int left = static_cast<int>(std::lround(low.x)), top = static_cast<int>(std::lround(low.y));
  return FindInk({left, top, static_cast<int>(std::lround(high.x)) - left, static_cast<int>(std::lround(high.y)) - top},
                 threshold);
}

Ink RenderFixture::FindInk(SDL_Rect pixels, int threshold) {
  Ink ink;
  for (int y = pixels.y; y < pixels.y + pixels.h; ++y)
    for (int x = pixels.x; x < pixels.x + pixels.w; ++x) {
      const SDL_Color pixel = target->Pixel(x, y);
      // The three differences are summed: at 60, (20, 20, 235) is still ground and (21, 20, 235)
      // is ink. Without ink the box keeps its starting values and width() is negative, so look at
      // count first.
      if (std::abs(pixel.r - kBackground.r) + std::abs(pixel.g - kBackground.g) + std::abs(pixel.b - kBackground.b) <=
          threshold)
        continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

Ink RenderFixture::FindInk(int threshold) { return FindInk(kReferenceSize * -0.5f, kReferenceSize * 0.5f, threshold); }

}  // namespace engine::testing
