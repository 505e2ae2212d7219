#include "traffic/car_flash.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kFlashSeconds = 0.3f;

void TakeShape(engine::Image& overlay, const engine::Image& picture) {
  overlay.sprite = picture.sprite;
  overlay.flipX = picture.flipX;
}

}  // namespace

void FlashOverlay(engine::GameObject& owner, engine::Image& overlay) {
  // A vehicle changes its sprite at every send.
  if (const auto* picture = overlay.gameObject().parent()->GetComponent<engine::Image>())
    TakeShape(overlay, *picture);
  owner.scene().engine().tweens().Value(&owner, 1, 0, kFlashSeconds,
                                        [&overlay](float value) { overlay.color.a = value; });
}

engine::Image& MakeFlashOverlay(engine::Image& picture) {
  engine::GameObject& parent = picture.gameObject();
  engine::GameObject& object = parent.scene().CreateObject("Flash", &parent);
  // A picture fills its layout rectangle, or without one is drawn at its texture's size: so is its
  // silhouette.
  if (parent.rectTransform()) {
    engine::RectTransform& rect = object.transform().AddRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
  }
  engine::Image& overlay = object.AddComponent<engine::Image>();
  TakeShape(overlay, picture);
  overlay.flash = 1;
  overlay.color = {1, 1, 1, 0};
  overlay.raycastTarget = false;
  overlay.sortingOrder = picture.sortingOrder;
  return overlay;
}
