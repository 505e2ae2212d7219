/*
 * Animates the agreement toggle: Switching raises a flag, and Update then advances t each frame
 * until it passes 1, when isOn flips and is copied to consentOn.
 */
#include "game/consent/toggle_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/consent/persistent_data.h"
#include "ui/display/base_button.h"

namespace {
float Clamped(float fraction) { return std::clamp(fraction, 0.0f, 1.0f); }
}  // namespace

void ToggleController::Start() {
  TakeParts();
  Draw(isOn);
  DrawPlayButton(isOn);
}

void ToggleController::Update() {
  if (!switching) return;
  const float step = speed * static_cast<float>(engine().clock().deltaTime);
  const engine::Color from = isOn ? onColorBg : offColorBg;
  const engine::Color to = isOn ? offColorBg : onColorBg;
  // The colour and the knob each move the shared fraction on: the slide
  // takes half the time its speed says.
  t += step;
  toggleBgImage->color = engine::Lerp(from, to, Clamped(t));
  t += step;
  const float fromX = isOn ? onPosX : offPosX;
  const float toX = isOn ? offPosX : onPosX;
  SetKnobX(fromX + (toX - fromX) * Clamped(t));
  // The play button takes the coming state from the slide's first frame, while isOn still holds
  // the old one.
  DrawPlayButton(!isOn);
  // With speed 2 and frames of 0.1 s, t gains 0.4 a frame and ends the slide on the third, at 1.2;
  // clamping stops the knob at its end position.
  if (t > 1) {
    switching = false;
    t = 0;
    isOn = !isOn;
    if (persistentData) persistentData->consentOn = isOn;
  }
}

void ToggleController::DrawPlayButton(bool on) {
  if (!playButton) return;
  playButton->_img->color = on ? onColorBg : offColorBg;
  if (auto* press = playButton->gameObject().GetComponent<engine::PointerHandler>()) press->enabled = on;
}
