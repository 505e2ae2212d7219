#pragma once
// What the three consent toggles share: a background in an on or an off
// colour and a knob that sits at one end of the toggle or the other.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class PersistentData;

class ToggleParts : public engine::Component {
 public:
  // Set in the scene.
  bool isOn = false;
  engine::Color onColorBg;
  engine::Color offColorBg;
  engine::Image* toggleBgImage = nullptr;
  engine::RectTransform* toggle = nullptr;
  engine::GameObject* handle = nullptr;
  engine::GameObject* data = nullptr;  // carries the PersistentData

  // Computed from the toggle's and the knob's widths.
  engine::RectTransform* handleTransform = nullptr;
  float handleSize = 0;
  float onPosX = 0;
  float offPosX = 0;
  // Set in the scene: the knob's gap to the toggle's end, and the slide's pace (a slide
  // takes about 1 / (2 × speed) seconds).
  float handleOffset = 0;
  float speed = 0;
  bool switching = false;
  PersistentData* persistentData = nullptr;

  // Where the knob sits for each state, and the choices it reads and writes.
  void TakeParts();
  // Jumps the colour and the knob to the state.
  void Draw(bool on);
  void SetKnobX(float x);
  float KnobX() const;
};
