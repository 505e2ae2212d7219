#pragma once
// Position, rotation and scale of a scene object, and the optional layout
// rectangle of UI objects. Units are the parent's (world units at the root).
#include <memory>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Layout rectangle: the pivot sits at anchoredPosition from the anchor
// reference point, i.e. the point of the anchor rectangle (anchorMin..anchorMax
// within the parent's rectangle) at the pivot's fractions.
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  // Size beyond what the anchors already span of the parent.
  Vec2 sizeDelta{1, 1};

  // Width and height in the parent's units.
  Vec2 size() const;
  void SetSize(Vec2 size);
  // The object's rectangle in its own units: pivot at the origin.
  Vec2 rectMin() const { return MinOf(size()); }
  Vec2 rectMax() const { return Vec2{1 - pivot.x, 1 - pivot.y} * size(); }
  // The anchor reference point in the parent's units.
  Vec2 AnchorReference() const;

 private:
  Vec2 MinOf(Vec2 size) const { return Vec2{-pivot.x, -pivot.y} * size; }

  GameObject& owner_;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat localRotation;
  Vec3 localScale{1, 1, 1};

  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  // World position; z adds up along the parents.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // Rotation in world space (about z).
  Quat rotation() const;
  void SetRotation(Quat world);

  RectTransform* rect() const { return rect_.get(); }
  RectTransform& AddRect();

 private:
  GameObject& owner_;
  Vec3 position_;  // xy unused while a layout rectangle drives the position
  std::unique_ptr<RectTransform> rect_;
};

}  // namespace engine
