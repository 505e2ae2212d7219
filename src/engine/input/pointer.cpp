/*
 * Finds the UI handler under a pointer position and turns raw down, move and up events into
 * handler calls. A hit test walks the draw list from front to back, then climbs the parents of the
 * first target hit. Between events the router remembers game objects rather than handlers, looks
 * the handler up again when it is needed, and relies on Forget to drop objects that are destroyed.
 */
#include "engine/input/pointer.h"

#include "engine/scene/canvas.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

bool Contains(const Affine2& world, const RectTransform& rect, Vec2 point) {
  // Testing in the rectangle's own space copes with rotation and scale. Edges count as inside: a
  // rectangle spanning -50 to 50, moved right by 100, still contains x = 150.
  const Vec2 local = world.Inverse().Apply(point);
  const Vec2 low = rect.rectMin(), high = rect.rectMax();
  return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

template <class Accept>
PointerHandler* HandlerAbove(GameObject* object, Accept accept) {
  for (GameObject* at = object; at; at = at->parent())
    for (const auto& component : at->components())
      if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->enabled && accept(*handler))
        return handler;
  return nullptr;
}

bool Any(const PointerHandler&) { return true; }
bool Drags(const PointerHandler& handler) { return handler.WantsDrag(); }

}  // namespace

PointerHandler* PointerRouter::HandlerAt(const Scene& scene, Vec2 position) const {
  DrawList list;
  BuildDrawList(scene, list);
  const Vec2 camera = list.camera ? Vec2{list.camera->transform().position().x, list.camera->transform().position().y}
                                  : Vec2{};
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    const DrawItem& item = *it;
    if (!item.graphic->raycastTarget) continue;
    GameObject& object = item.graphic->gameObject();
    const RectTransform* rect = object.rectTransform();
    if (!rect) continue;
    const Vec2 point = item.screenSpace ? position : position + camera;
    if (!Contains(item.world, *rect, point)) continue;
    // A point outside the clip area misses this item, so the search goes on to what lies below.
    if (item.clip && !Contains(item.clipWorld, *item.clip->rectTransform(), point)) continue;
    // The top-most target blocks what lies below, handler or not.
    return HandlerAbove(&object, Any);
  }
  return nullptr;
}

void PointerRouter::Dispatch(const Scene& scene, const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Move) {
    // The lookup on every move respects a handler disabled or no longer wanting drags since the
    // press; a parent may then take over. Moving from (10, 5) to (14, 5) delivers (4, 0).
    if (PointerHandler* drag = dragged_ ? HandlerAbove(dragged_, Drags) : nullptr) drag->OnDrag(event.position - last_);
    last_ = event.position;
    return;
  }
  PointerHandler* handler = HandlerAt(scene, event.position);
  last_ = event.position;
  if (event.kind == PointerEvent::Kind::Down) {
    pressed_ = handler ? &handler->gameObject() : nullptr;
    PointerHandler* drag = handler ? HandlerAbove(pressed_, Drags) : nullptr;
    dragged_ = drag ? &drag->gameObject() : nullptr;
    // Called last, so that if the handler destroys its object, Forget can clear the pointers
    // already stored.
    if (handler) handler->OnPointerDown();
    return;
  }
  dragged_ = nullptr;
  GameObject* pressed = pressed_;
  // Cleared before any callback, so the press is over whatever the handler does.
  pressed_ = nullptr;
  if (!pressed) return;
  // Up goes to where the press went; the click only when released over it too.
  PointerHandler* pressedHandler = HandlerAbove(pressed, Any);
  if (!pressedHandler) return;
  pressedHandler->OnPointerUp();
  if (handler == pressedHandler) pressedHandler->OnPointerClick();
}

void PointerRouter::Forget(const GameObject& object) {
  if (pressed_ == &object) pressed_ = nullptr;
  if (dragged_ == &object) dragged_ = nullptr;
}

}  // namespace engine
