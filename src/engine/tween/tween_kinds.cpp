// Starting each kind of tween: what it animates and where it is headed.
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/tween/tween_engine.h"

namespace engine {

Tween TweenEngine::MoveX(GameObject& object, float worldX, float duration) {
  // The start of 0 is a placeholder; Begin replaces it with the world x once the delay is over.
  return Start(Property::MoveX, &object, {.transform = &object.transform()}, 0, worldX, duration);
}

Tween TweenEngine::MoveY(GameObject& object, float worldY, float duration) {
  return Start(Property::MoveY, &object, {.transform = &object.transform()}, 0, worldY, duration);
}

Tween TweenEngine::Scale(GameObject& object, float scale, float duration) {
  // Begin reads only the local x scale as the start, so an object at (2, 3, 1) starts from 2 on
  // both axes.
  return Start(Property::Scale, &object, {.transform = &object.transform()}, 0, scale, duration);
}

Tween TweenEngine::FadeImage(GameObject& object, float alpha, float duration) {
  Graphic* image = object.GetComponent<Image>();
  // Without an Image the target is null, and None keeps Begin and Apply from touching it.
  return Start(image ? Property::Alpha : Property::None, &object, {.graphic = image}, 0, alpha, duration);
}

Tween TweenEngine::FadeText(GameObject& object, float alpha, float duration) {
  Graphic* text = object.GetComponent<Text>();
  return Start(text ? Property::Alpha : Property::None, &object, {.graphic = text}, 0, alpha, duration);
}

Tween TweenEngine::RotateBy(GameObject& object, float degrees, float duration) {
  // The end value holds the turn until Begin adds the start angle: 90 on a rotation of 30 becomes
  // 120.
  return Start(Property::Rotation, &object, {.transform = &object.transform()}, 0, degrees, duration);
}

Tween TweenEngine::TintImages(GameObject& object, Color color, float duration) {
  const Tween tween = Start(Property::ImageTint, &object, {.object = &object}, 0, 0, duration);
  // A refused tween's slot is kNoSlot, which must not index colors_. Begin fills in the start
  // colour.
  if (tween.started()) colors_[tween.slot].to = color;
  return tween;
}

Tween TweenEngine::TintTexts(GameObject& object, Color color, float duration) {
  const Tween tween = Start(Property::TextTint, &object, {.object = &object}, 0, 0, duration);
  if (tween.started()) colors_[tween.slot].to = color;
  return tween;
}

Tween TweenEngine::Value(GameObject* owner, float from, float to, float duration,
                         std::function<void(float)> onValue) {
  // Write calls onValue untested, so an empty one gets None. The test has to come before the move
  // below.
  const Tween tween = Start(onValue ? Property::Value : Property::None, owner, {}, from, to, duration);
  if (tween.started()) actions_[tween.slot].onValue = std::move(onValue);
  return tween;
}

Tween TweenEngine::ColorValue(GameObject* owner, Color from, Color to, float duration,
                              std::function<void(Color)> onValue) {
  const Tween tween = Start(onValue ? Property::ColorValue : Property::None, owner, {}, 0, 0, duration);
  if (!tween.started()) return tween;
  colors_[tween.slot] = {from, to};
  actions_[tween.slot].onColor = std::move(onValue);
  return tween;
}

Tween TweenEngine::DelayedCall(float seconds, std::function<void()> call) {
  // The wait is the tween's duration, so even 0 seconds runs the call in a step, not here. With no
  // owner, KillAll never reaches it.
  const Tween tween = Start(Property::None, nullptr, {}, 0, 0, seconds);
  // The call is the completion action: a later SetOnComplete replaces it, ClearCallbacks drops it,
  // and for a refused tween it never runs.
  SetOnComplete(tween, std::move(call));
  return tween;
}

}  // namespace engine
