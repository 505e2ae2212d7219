// One software-rendered 540 × 960 frame off-screen: a background, 50 rotated
// sprites and 20 cached texts, drawn by our renderer from a scene, beside the
// same drawing done with bare SDL2 calls. Both use the same image files, font
// face, texture settings and hints, in the same process.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"

namespace {

using namespace engine;

// SpriteAt spreads the 50 sprites over 5 columns and 10 rows, and TextAt the 20 texts over 2
// columns and 10 rows.
constexpr int kSprites = 50, kTexts = 20, kFontSize = 28;
// At 100 pixels per unit this is 60 × 36 pixels, which the baseline writes out as numbers along
// with its halves, 30 and 18, so change them together.
constexpr Vec2 kSpriteSize{0.6f, 0.36f};
// As bytes this is 77, 153, 89, the colour modulation the baseline sets by hand.
constexpr Color kBackgroundTint{0.3f, 0.6f, 0.35f, 1};
const char* const kFontFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";  // the "Base" face

struct Placed {
  Vec2 centre;  // frame units
  float degrees;
};

// Both divisions are on integers, so sprite 7 is in column 2, row 1: centre (0, -3.3), turned 7 *
// 37 = 259 degrees.
Placed SpriteAt(int i) {
  const auto column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
  return {{-2.2f + column * 1.1f, -4.2f + row * 0.9f}, static_cast<float>(i * 37 % 360)};
}
Vec2 TextAt(int i) {
  const auto column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
  return {-1.35f + column * 2.7f, 4.3f - row * 0.9f};
}
// Runs from "Score 1000" to "Score 1703", so no two labels share a string and each needs its own
// rasterized text.
std::string TextOf(int i) { return "Score " + std::to_string(1000 + i * 37); }

GameObject& Rect(Scene& scene, GameObject& parent, Vec2 centre, Vec2 size) {
  GameObject& object = scene.CreateObject("item", &parent);
  RectTransform& rect = object.transform().AddRect();
  rect.anchoredPosition = centre;
  rect.sizeDelta = size;
  return object;
}

// Objects are created in the order the baseline draws them: background, sprites, texts.
void BuildScene(Scene& scene) {
  scene.CreateObject("Camera").AddComponent<Camera>();
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.transform().AddRect().sizeDelta = kReferenceSize;
  Image& background = Rect(scene, canvas, {0, 0}, kReferenceSize).AddComponent<Image>();
  background.sprite = "square";
  background.color = kBackgroundTint;
  for (int i = 0; i < kSprites; ++i) {
    GameObject& car = Rect(scene, canvas, SpriteAt(i).centre, kSpriteSize);
    car.transform().localRotation = Quat::FromDegreesZ(SpriteAt(i).degrees);
    car.AddComponent<Image>().sprite = "boss_7_0";
  }
  for (int i = 0; i < kTexts; ++i) {
    GameObject& label = Rect(scene, canvas, TextAt(i), {250, 50});
    // Shrinks the 250 × 50 rect to 2.5 × 0.5 units; at 100 pixels per unit, font size 28 then
    // matches the 28 the baseline opens its font at.
    label.transform().localScale = {0.01f, 0.01f, 1};
    Text& text = label.AddComponent<Text>();
    text.text = TextOf(i);
    text.fontSize = kFontSize;
    text.alignment = TextAlign::Center;
    text.color = {1, 1, 0.8f, 1};
  }
}

// The engine only supplies the scene and resources here; it is never stepped, so the loop times
// drawing alone.
void RenderFrameOurs(benchmark::State& state) {
  Engine engine(Engine::Options{});
  BuildScene(engine.scene());
  OffscreenTarget target;
  Renderer renderer(target.renderer(), engine.resources());
  renderer.Draw(engine.scene());  // fills the caches
  for (auto _ : state) {
    renderer.Draw(engine.scene());
    // SDL may queue draw calls; flushing makes each iteration pay for its own pixels.
    SDL_RenderFlush(target.renderer());
  }
  // Includes the warm-up draw; a figure that grows with the iterations means texts are being
  // rasterized again inside the loop.
  state.counters["rasterized"] = renderer.texts().rasterizations();
}

// The bare frame: textures made up front, then only SDL draw calls.
void RenderFrameBaseline(benchmark::State& state) {
  const Resources resources(Resources::DefaultRoot());
  OffscreenTarget target;
  SDL_Renderer* sdl = target.renderer();
  // The decoded surface is freed when the lambda returns; only the uploaded texture lives on.
  const auto load = [&](const char* name) {
    SdlPtr<SDL_Surface> pixels(IMG_Load(resources.Path(name).c_str()));
    return UploadTexture(sdl, *pixels);
  };
  const Texture background = load("square"), car = load("boss_7_0");
  SDL_SetTextureBlendMode(background.handle.get(), SDL_BLENDMODE_NONE);  // opaque, as ours finds out itself
  TTF_Init();
  std::vector<Texture> texts;
  {
    // The enclosing block closes the font before TTF_Quit, which must not come first.
    SdlPtr<TTF_Font> font(TTF_OpenFont(kFontFile, kFontSize));
    for (int i = 0; i < kTexts; ++i) {
      // Rendered in white so that the colour modulation in the loop alone decides the final
      // colour.
      SdlPtr<SDL_Surface> pixels(TTF_RenderUTF8_Blended(font.get(), TextOf(i).c_str(), {255, 255, 255, 255}));
      texts.push_back(UploadTexture(sdl, *pixels));
    }
  }
  // The origin moves to the frame's middle and y flips to point down: (-2.2, -4.2) becomes pixel
  // (50, 900).
  const auto toPixels = [](Vec2 units) { return Vec2{270 + units.x * 100, 480 - units.y * 100}; };
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetTextureColorMod(background.handle.get(), 77, 153, 89);
    SDL_RenderCopy(sdl, background.handle.get(), nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 centre = toPixels(SpriteAt(i).centre);
      const SDL_FRect at{centre.x - 30, centre.y - 18, 60, 36};
      // SDL turns clockwise for positive angles, hence the minus; the null centre makes it turn
      // about the rectangle's middle.
      SDL_RenderCopyExF(sdl, car.handle.get(), nullptr, &at, -SpriteAt(i).degrees, nullptr, SDL_FLIP_NONE);
    }
    for (int i = 0; i < kTexts; ++i) {
      const Texture& text = texts[i];
      const Vec2 centre = toPixels(TextAt(i));
      // The corner is rounded to whole pixels and the size is the texture's own, so the glyphs are
      // copied without scaling.
      const SDL_Rect at{static_cast<int>(std::lround(centre.x - text.size.x / 2)),
                        static_cast<int>(std::lround(centre.y - text.size.y / 2)), static_cast<int>(text.size.x),
                        static_cast<int>(text.size.y)};
      SDL_SetTextureColorMod(text.handle.get(), 255, 255, 204);
      SDL_RenderCopy(sdl, text.handle.get(), nullptr, &at);
    }
    SDL_RenderFlush(sdl);
  }
  texts.clear();
  TTF_Quit();
}

BENCHMARK(RenderFrameOurs)->Name("RenderFrame/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderFrameBaseline)->Name("RenderFrame/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace
