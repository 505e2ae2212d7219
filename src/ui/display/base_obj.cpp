/*
 * Offers an object's position, scale and rotation as plain numbers stored directly in the engine's
 * transform, while alpha goes through a tween. Rect looks the layout rectangle up once, keeps it
 * in _trans and adds one where the object has none. The z, scale and rotation accessors call it
 * just for that effect, since their values live on the transform.
 */
#include "ui/display/base_obj.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"

engine::RectTransform& BaseObj::Rect() {
  if (!_trans) SetTrans();
  // Objects made in code may not have a rectangle yet; give them one.
  if (!_trans) _trans = &gameObject().transform().AddRect();
  return *_trans;
}

void BaseObj::SetTrans() { _trans = gameObject().rectTransform(); }

// Null when the object has no rectangle; unlike Rect it does not add one.
engine::RectTransform* BaseObj::trans() { return gameObject().rectTransform(); }

double BaseObj::x() { return Rect().anchoredPosition.x; }
// Narrowing shows on reading back: 0.1 returns as about 0.1000000015, so compare with a tolerance.
void BaseObj::x(double value) { Rect().anchoredPosition.x = static_cast<float>(value); }
double BaseObj::y() { return Rect().anchoredPosition.y; }
void BaseObj::y(double value) { Rect().anchoredPosition.y = static_cast<float>(value); }

double BaseObj::z() {
  Rect();
  return transform().localPosition().z;
}

void BaseObj::z(double value) {
  Rect();
  // The whole position is read and written back so that x and y stay as they are.
  engine::Vec3 position = transform().localPosition();
  position.z = static_cast<float>(value);
  transform().SetLocalPosition(position);
}

double BaseObj::scale() {
  Rect();
  return transform().localScale.x;
}

void BaseObj::scale(double value) {
  Rect();
  const float narrowed = static_cast<float>(value);
  transform().localScale = {narrowed, narrowed, 0};
}

double BaseObj::rotation() {
  Rect();
  return transform().localRotation.z;
}

void BaseObj::rotation(double value) {
  Rect();
  engine::Quat rotation = transform().rotation();
  rotation.z = static_cast<float>(value);
  transform().localRotation = rotation;
}

double BaseObj::alpha() {
  engine::log::Debug("Don't check alpha this way!");
  return 0;
}

void BaseObj::alpha(double value) {
  to options;
  options.alpha = value;
  t::go(*this, 0, options);
}

bool BaseObj::active() { return gameObject().activeSelf(); }
void BaseObj::active(bool value) { gameObject().SetActive(value); }
