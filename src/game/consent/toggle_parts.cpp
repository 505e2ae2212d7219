/*
 * Computes the knob's two resting places and draws either state; TakeParts must run before Draw,
 * which relies on those positions.
 */
#include "game/consent/toggle_parts.h"

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/transform.h"
#include "game/consent/persistent_data.h"

void ToggleParts::TakeParts() {
  persistentData = data ? data->GetComponent<PersistentData>() : nullptr;
  handleTransform = handle->rectTransform();
  handleSize = handleTransform->size().x;
  // The ends mirror each other around 0: a toggle 100 wide, a knob of 40 and an offset of 5 give
  // 25 and -25.
  onPosX = toggle->size().x * 0.5f - handleSize * 0.5f - handleOffset;
  offPosX = -onPosX;
}

void ToggleParts::Draw(bool on) {
  toggleBgImage->color = on ? onColorBg : offColorBg;
  SetKnobX(on ? onPosX : offPosX);
}

void ToggleParts::SetKnobX(float x) { handle->transform().SetLocalPosition({x, 0, 0}); }

float ToggleParts::KnobX() const { return handle->transform().localPosition().x; }
