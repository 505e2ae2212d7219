#pragma once
// UI layout helpers: clipping, scrolling, and child stacking.
#include "engine/core/math.h"
#include "engine/input/pointer.h"

namespace engine {

class RectTransform;

// Clips the drawing of descendants to this object's rectangle.
class RectMask : public Component {
 public:
  RectMask() : Component(DrawRole::Mask) {}
};

// Drags its content inside its own rectangle, along the allowed axes, and
// keeps the content from leaving it.
class ScrollView : public PointerHandler {
 public:
  RectTransform* content = nullptr;
  bool horizontal = true;
  bool vertical = true;

  // A drag by delta (parent units); returns the distance actually moved.
  Vec2 ScrollBy(Vec2 delta);
  bool WantsDrag() const override { return true; }
  void OnDrag(Vec2 delta) override;

 private:
  bool based_ = false;
  Vec2 base_;    // content position before the first scroll
  Vec2 offset_;  // scrolled so far
};

// Stacks the children of its object, left to right or top to bottom, from the
// top-left corner; does not resize the children.
class LayoutGroup : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  Axis axis = Axis::Vertical;
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  // Sum of the children's sizes along the axis (plus spacing), largest across.
  Vec2 PreferredSize() const;
  void Arrange();
  void Update() override { Arrange(); }
};

// Sizes its object to the preferred size of its layout group.
class ContentSizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  void Fit();
  void Update() override { Fit(); }
};

}  // namespace engine
