#pragma once
// A positioned, scalable, fadable display object. Numbers are exchanged as
// double and stored by the engine as float: a set narrows, a get widens.
#include "engine/scene/component.h"
#include "engine/scene/graphic.h"
#include "engine/scene/transform.h"

class BaseObj : public engine::Component {
 public:
  engine::RectTransform* _trans = nullptr;  // filled on first use by SetTrans
  bool touchable = true;
  engine::Image* _img = nullptr;            // set by the display factory

  // Anchored position of the layout rectangle.
  double x();
  void x(double value);
  double y();
  void y(double value);
  // z of the local position.
  double z();
  void z(double value);
  // Local scale x; a set makes the scale (value, value, 0).
  double scale();
  void scale(double value);
  // The z component of the local rotation quaternion, not an angle.
  double rotation();
  void rotation(double value);
  // Never read back: logs and yields 0. A set goes through the tween system.
  double alpha();
  void alpha(double value);
  bool active();
  void active(bool value);
  // Looks the layout rectangle up every time (leaves _trans alone).
  engine::RectTransform* trans();
  void SetTrans();

 private:
  engine::RectTransform& Rect();
};
