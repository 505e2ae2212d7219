#include "app/press_target.h"

#include <cmath>

#include "engine/scene/canvas.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "ui/display/base_button.h"

namespace app {
namespace {

constexpr float kPerUnit = engine::kReferencePixelsPerUnit;
constexpr engine::Vec2 kHalfFrame{engine::kReferenceSize.x / 2, engine::kReferenceSize.y / 2};

// The object's matrix into frame units, worked back from a graphic drawn at or
// under it, as the renderer and the hit test place it; none when nothing of it is drawn.
std::optional<engine::Affine2> FrameMatrix(const engine::DrawList& list, const engine::GameObject& object) {
  for (const engine::DrawItem& item : list.items) {
    engine::Affine2 below;  // from the object down to the graphic's own
    const engine::GameObject* at = &item.graphic->gameObject();
    for (; at && at != &object; at = at->parent()) below = at->transform().LocalMatrix() * below;
    if (!at) continue;
    engine::Affine2 frame = item.world * below.Inverse();
    if (!item.screenSpace && list.camera) {
      const engine::Vec3 eye = list.camera->transform().position();
      frame.tx -= eye.x;
      frame.ty -= eye.y;
    }
    return frame;
  }
  return std::nullopt;
}

}  // namespace

engine::Vec2 FramePoint(engine::Vec2 pixels) {
  return {pixels.x / kPerUnit - kHalfFrame.x, kHalfFrame.y - pixels.y / kPerUnit};
}

engine::Vec2 PixelPoint(engine::Vec2 frame) {
  return {(frame.x + kHalfFrame.x) * kPerUnit, (kHalfFrame.y - frame.y) * kPerUnit};
}

PressTargets::PressTargets(const engine::Scene& scene, const engine::PointerRouter& router)
    : scene_(scene), router_(router) {
  for (const engine::GameObject* root : scene.roots()) root->GetComponentsInChildren(buttons_);
}

std::optional<engine::Vec2> PressTargets::PressPoint(const engine::GameObject& object) const {
  if (!object.live()) return std::nullopt;
  if (!list_) {
    list_.emplace();
    engine::BuildDrawList(scene_, *list_);
  }
  const std::optional<engine::Affine2> frame = FrameMatrix(*list_, object);
  if (!frame) return std::nullopt;
  const engine::RectTransform* rect = object.rectTransform();
  const engine::Vec2 centre = rect ? (rect->rectMin() + rect->rectMax()) * 0.5f : engine::Vec2{};
  const engine::Vec2 pixels = PixelPoint(frame->Apply(centre));
  // The press lands where the pixels say, so that point is the one tested.
  const engine::Vec2 at = FramePoint(pixels);
  if (std::fabs(at.x) > kHalfFrame.x || std::fabs(at.y) > kHalfFrame.y) return std::nullopt;
  const engine::PointerHandler* handler = router_.HandlerAt(scene_, at);
  if (!handler || &handler->gameObject() != &object) return std::nullopt;
  return pixels;
}

std::optional<PressTargets::Found> PressTargets::Button(std::string_view type, std::optional<int> id) const {
  for (const BaseButton* button : buttons_) {
    // One that reports on the press ignores it while untouchable.
    if (button->myType != type || (id && button->myID != *id) || (button->useOnDown && !button->touchable))
      continue;
    if (const auto pixels = PressPoint(button->gameObject())) return Found{button, *pixels};
  }
  return std::nullopt;
}

void PressAt(engine::Vec2 pixels, std::vector<engine::PointerEvent>& out) {
  const engine::Vec2 at = FramePoint(pixels);
  out.push_back({engine::PointerEvent::Kind::Down, at});
  out.push_back({engine::PointerEvent::Kind::Up, at});
}

}  // namespace app
