/*
 * Flattens the scene tree into one back-to-front list. Walker goes depth first, handing each child
 * its parent's matrix, canvas run and clip, and sorts graphics into world items or the run of
 * their outermost canvas. BuildDrawList then orders the two groups separately and appends the
 * canvases after the world.
 */
#include "engine/scene/draw_list.h"

#include <algorithm>

#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct CanvasRun {
  int sortingOrder;
  std::vector<DrawItem> items;
};

struct Walker {
  DrawList& out;
  std::vector<std::pair<int, DrawItem>> worldItems;
  std::vector<CanvasRun> canvases;

  void Visit(const GameObject& object, const Affine2& parentWorld, CanvasRun* run, bool screen,
             const GameObject* clip, Affine2 clipWorld) {
    // Stopping here drops the whole subtree, so the object's own flags are enough and no ancestor
    // needs checking.
    if (!object.activeSelf() || object.destroyed()) return;
    Affine2 world = parentWorld * object.transform().LocalMatrix();
    // The first of each kind counts, as GetComponent finds it.
    Camera* camera = nullptr;
    const Canvas* canvas = nullptr;
    bool masks = false;
    for (const auto& component : object.components()) {
      const Component::DrawRole role = component->drawRole();
      if (role == Component::DrawRole::Camera && !camera) camera = static_cast<Camera*>(component.get());
      if (role == Component::DrawRole::Canvas && !canvas) canvas = static_cast<const Canvas*>(component.get());
      masks |= role == Component::DrawRole::Mask;
    }
    if (!out.camera && camera && camera->enabled) out.camera = camera;
    // A canvas inside another joins the outer run, and its own mode and sortingOrder have no
    // effect.
    if (canvas && !run) {
      canvases.push_back({canvas->sortingOrder, {}});
      run = &canvases.back();
      screen = canvas->mode == Canvas::Mode::Screen;
      // A screen canvas is its own frame: centred on the screen whatever it sits under.
      if (screen) world = Affine2::Trs({}, 0, {object.transform().localScale.x, object.transform().localScale.y});
    }
    for (const auto& component : object.components()) {
      if (component->drawRole() != Component::DrawRole::Graphic || !component->enabled) continue;
      auto* graphic = static_cast<Graphic*>(component.get());
      // The clip is still the inherited one, so a mask clips its descendants' graphics but not its
      // own.
      DrawItem item{graphic, world, screen, clip, clipWorld};
      if (run) run->items.push_back(item);
      else worldItems.emplace_back(graphic->sortingOrder, item);
    }
    if (masks) {
      clip = &object;
      clipWorld = world;
    }
    // Canvases nest into the run they are in, so only run-less subtrees grow `canvases`
    // and `run` stays valid below.
    for (const GameObject* child : object.children()) Visit(*child, world, run, screen, clip, clipWorld);
  }
};

}  // namespace

void BuildDrawList(const Scene& scene, DrawList& out) {
  out.items.clear();
  out.camera = nullptr;
  Walker walker{out, {}, {}};
  for (const GameObject* root : scene.roots()) walker.Visit(*root, Affine2{}, nullptr, false, nullptr, Affine2{});
  // Stable, so equal orders keep hierarchy order: orders 0, 2, 0 come out as first, third, second.
  std::stable_sort(walker.worldItems.begin(), walker.worldItems.end(),
                   [](const auto& p, const auto& q) { return p.first < q.first; });
  for (const auto& [order, item] : walker.worldItems) out.items.push_back(item);
  std::stable_sort(walker.canvases.begin(), walker.canvases.end(),
                   [](const CanvasRun& p, const CanvasRun& q) { return p.sortingOrder < q.sortingOrder; });
  // Canvases land after the world items whatever their sortingOrder, so even a canvas at -1 covers
  // a world graphic at 5.
  for (const CanvasRun& run : walker.canvases) out.items.insert(out.items.end(), run.items.begin(), run.items.end());
}

}  // namespace engine
