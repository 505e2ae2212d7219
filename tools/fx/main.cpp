// zoomtown-fx PNG PRESET...: a headless contact sheet of particle presets, one
// cell each, caught mid-effect: looping ones after 1.5 s on an emitter that
// circles (so trails show), weather from the top of its cell, one-shots 0.3 s
// after they fire (from the bottom when they fly upwards). For judging presets by eye; the seed is fixed.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout.h"

namespace {

using namespace engine;

// Lays out one masked cell per preset on a canvas, then steps a single engine so that all effects
// reach their chosen moment on the same last frame, which is rendered and saved. Setting up a cell
// loads its preset and places the emitter by the preset's own settings; the frame loop then
// decides when it plays and whether it moves.
constexpr int kColumns = 2;
constexpr Vec2 kCell{2.6f, 2.25f};
// The burst time must not exceed the loop time, or the start frame of the one-shots would be
// negative and they would not fire.
constexpr double kLoopSeconds = 1.5, kBurstSeconds = 0.3;

struct Cell {
  // Not owned: the component lives in the scene, which must outlast the cell.
  ParticleSystem* system;
  Vec2 centre;
  bool circles;
};

GameObject& Rect(Scene& scene, GameObject* parent, Vec2 centre, Vec2 size) {
  GameObject& object = scene.CreateObject("cell", parent);
  RectTransform& rect = object.transform().AddRect();
  rect.anchoredPosition = centre;
  rect.sizeDelta = size;
  return object;
}

Cell AddCell(Scene& scene, GameObject& canvas, const std::string& preset, int index) {
  // The grid is centred for four rows, so eight presets fill it and further ones continue below.
  const int rows = 4;
  const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
  // Cells are spaced 0.1 apart around the middle: index 0 lands at x = -0.5 * 2.7 = -1.35 and y =
  // 1.5 * 2.35 - 0.1 = 3.425.
  const Vec2 centre{(column - (kColumns - 1) / 2.0f) * (kCell.x + 0.1f),
                    ((rows - 1) / 2.0f - row) * (kCell.y + 0.1f) - 0.1f};
  GameObject& cell = Rect(scene, &canvas, centre, kCell);
  cell.AddComponent<RectMask>();
  cell.AddComponent<Image>().color = {0.22f, 0.24f, 0.28f, 1};  // asphalt
  // The label is laid out a hundred times larger and scaled by 0.01, so its 260 units are as wide
  // as the 2.6 of the cell.
  GameObject& label = Rect(scene, &cell, {0, kCell.y / 2 - 0.18f}, {kCell.x * 100, 30});
  label.transform().localScale = {0.01f, 0.01f, 1};
  Text& text = label.AddComponent<Text>();
  text.text = preset;
  text.fontSize = 22;
  text.alignment = TextAlign::Center;
  text.color = {1, 1, 1, 0.7f};

  GameObject& emitter = Rect(scene, &cell, {}, {0.1f, 0.1f});
  ParticleSystem& system = emitter.AddComponent<ParticleSystem>();
  system.Load(preset);
  // A box-shaped emitter is what marks a preset as weather here; this needs the settings, so it
  // comes after Load.
  const bool weather = system.settings().shape.kind == EmitShape::Kind::Box;
  const FloatRange& direction = system.settings().direction;
  // The whole range of directions must lie between 0 and 180 degrees; one that also reaches below
  // the horizontal keeps its emitter in the middle.
  const bool upwards = direction.min >= 0 && direction.max <= 180;
  if (weather) emitter.rectTransform()->anchoredPosition = {0, kCell.y / 2};
  else if (upwards) emitter.rectTransform()->anchoredPosition = {0, -kCell.y / 2};
  return {&system, centre, system.settings().looping && !weather};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zoomtown-fx PNG PRESET...\n";
    return 2;
  }
  try {
    Engine engine(Engine::Options{});
    Scene& scene = engine.scene();
    scene.CreateObject("Camera").AddComponent<Camera>().background = {0.1f, 0.11f, 0.13f, 1};
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.transform().AddRect().sizeDelta = kReferenceSize;
    std::vector<Cell> cells;
    for (int i = 2; i < argc; ++i) cells.push_back(AddCell(scene, canvas, argv[i], i - 2));

    const int frames = static_cast<int>(std::lround(kLoopSeconds / Clock::kStep));
    // With steps of 1/60 s there are 90 frames and one-shots fire at frame 72, which leaves 18
    // steps, or 0.3 s, before the picture.
    const int burstFrame = frames - static_cast<int>(std::lround(kBurstSeconds / Clock::kStep));
    for (int frame = 0; frame < frames; ++frame) {
      for (Cell& cell : cells) {
        const bool looping = cell.system->settings().looping;
        if (frame == (looping ? 0 : burstFrame)) cell.system->Play();
        if (!cell.circles) continue;
        // Four radians a second make 6 radians in 1.5 s, just short of a full turn.
        const float angle = static_cast<float>(frame * Clock::kStep * 4.0);
        cell.system->gameObject().rectTransform()->anchoredPosition = {0.7f * std::cos(angle), 0.5f * std::sin(angle)};
      }
      // Stepped after the emitters are moved and started, so the frame on which an effect starts
      // already counts towards its age.
      engine.Step({});
    }
    auto backend = MakeHeadlessBackend(engine.resources());
    backend->Render(scene);
    return backend->SaveScreenshot(argv[1]) ? 0 : 1;
  } catch (const std::exception& problem) {
    std::cerr << "zoomtown-fx: " << problem.what() << '\n';
    return 1;
  }
}
