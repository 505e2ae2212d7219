/*
 * Finds the screen in front by walking the draw list from its end, where the items drawn last and
 * so on top are. The first screen-space graphic that shows something decides, and ScreenOf climbs
 * from it to the panel or canvas whose name is returned. When nothing qualifies the name is empty.
 */
#include "app/top_screen.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/canvas.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"

namespace app {
namespace {

bool Seen(const engine::Graphic& graphic) {
  if (graphic.color.a <= 0) return false;
  // An effect between its bursts draws nothing.
  if (const auto* effect = dynamic_cast<const engine::ParticleSystem*>(&graphic)) return !effect->particles().empty();
  const auto* text = dynamic_cast<const engine::Text*>(&graphic);
  return !text || !text->text.empty();
}

// A stretched picture without children is no panel, so a plain backdrop does not count as a
// screen.
bool IsPanel(const engine::GameObject& object) {
  const engine::RectTransform* rect = object.rectTransform();
  return rect && !object.children().empty() && rect->anchorMin == engine::Vec2{0, 0} &&
         rect->anchorMax == engine::Vec2{1, 1} && rect->sizeDelta == engine::Vec2{0, 0};
}

// The outermost panel at or above the object under its canvas, or else the canvas.
const engine::GameObject* ScreenOf(const engine::GameObject& object) {
  // The climb goes on to the root, so an outer panel replaces an inner one, but panels above the
  // first canvas met are ignored.
  const engine::GameObject* screen = nullptr;
  const engine::GameObject* canvas = nullptr;
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at->GetComponent<engine::Canvas>()) canvas = at;
    else if (!canvas && IsPanel(*at)) screen = at;
  }
  return screen ? screen : canvas;
}

}  // namespace

std::string TopScreen(const engine::Scene& scene) {
  engine::DrawList list;
  engine::BuildDrawList(scene, list);
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    if (!it->screenSpace || !Seen(*it->graphic)) continue;
    if (const engine::GameObject* screen = ScreenOf(it->graphic->gameObject())) return screen->name();
  }
  return "";
}

}  // namespace app
