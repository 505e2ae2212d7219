#include "traffic/car_flash.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"

namespace {
constexpr float kFlashSeconds = 0.3f;
// Full white would hide the picture; this keeps its outline readable.
constexpr float kPeakAlpha = 0.75f;
}  // namespace

void FlashOverlay(engine::GameObject& owner, engine::Image& overlay) {
  owner.scene().engine().tweens().Value(&owner, 1, 0, kFlashSeconds,
                                        [&overlay](float value) { overlay.color.a = value * kPeakAlpha; });
}

engine::Image& MakeFlashOverlay(engine::GameObject& parent) {
  engine::GameObject& object = parent.scene().CreateObject("Flash", &parent);
  engine::RectTransform& rect = object.transform().AddRect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  engine::Image& image = object.AddComponent<engine::Image>();
  image.sprite = "whitePixel";
  image.color = {1, 1, 1, 0};
  image.raycastTarget = false;
  return image;
}
