#include "engine/input/pointer.h"

#include "engine/scene/canvas.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

bool Contains(const Affine2& world, const RectTransform& rect, Vec2 point) {
  const Vec2 local = world.Inverse().Apply(point);
  const Vec2 low = rect.rectMin(), high = rect.rectMax();
  return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

PointerHandler* HandlerAbove(GameObject* object) {
  for (GameObject* at = object; at; at = at->parent())
    if (auto* handler = at->GetComponent<PointerHandler>(); handler && handler->enabled) return handler;
  return nullptr;
}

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
    if (item.clip && !Contains(item.clipWorld, *item.clip->rectTransform(), point)) continue;
    // The top-most target blocks what lies below, handler or not.
    return HandlerAbove(&object);
  }
  return nullptr;
}

void PointerRouter::Dispatch(const Scene& scene, const PointerEvent& event) {
  PointerHandler* handler = HandlerAt(scene, event.position);
  if (event.kind == PointerEvent::Kind::Down) {
    pressed_ = handler ? &handler->gameObject() : nullptr;
    if (handler) handler->OnPointerDown();
    return;
  }
  GameObject* pressed = pressed_;
  pressed_ = nullptr;
  if (!pressed) return;
  // Up goes to where the press went; the click only when released over it too.
  PointerHandler* pressedHandler = pressed->GetComponent<PointerHandler>();
  if (!pressedHandler) return;
  pressedHandler->OnPointerUp();
  if (handler == pressedHandler) pressedHandler->OnPointerClick();
}

void PointerRouter::Forget(const GameObject& object) {
  if (pressed_ == &object) pressed_ = nullptr;
}

}  // namespace engine
