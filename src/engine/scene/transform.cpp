/*
 * Works out layout and world placement on demand by climbing the parents. No result is stored, so
 * a change to a parent shows in the next read, at the cost of another climb. Once an object has a
 * rectangle, its local x and y come from the anchors and anchoredPosition, and setting the
 * position writes back through them. Parent and child rotations combine through z and w alone.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

const RectTransform* ParentRect(const GameObject& owner) {
  return owner.parent() ? owner.parent()->transform().rect() : nullptr;
}

}  // namespace

// Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180. Equal anchors, or a parent
// without a rectangle, leave sizeDelta alone.
Vec2 RectTransform::size() const {
  const RectTransform* parent = ParentRect(owner_);
  const Vec2 parentSize = parent ? parent->size() : Vec2{};
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

// Solves size() for sizeDelta. The pivot stays where it is, since the anchor reference does not
// depend on sizeDelta.
void RectTransform::SetSize(Vec2 wanted) {
  const RectTransform* parent = ParentRect(owner_);
  const Vec2 parentSize = parent ? parent->size() : Vec2{};
  sizeDelta = wanted - (anchorMax - anchorMin) * parentSize;
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect(owner_);
  if (!parent) return {};
  // Its size once: rectMin() would work it out again, up through all the parents.
  const Vec2 parentSize = parent->size();
  const Vec2 parentMin = parent->MinOf(parentSize);
  const Vec2 low = parentMin + anchorMin * parentSize;
  const Vec2 high = parentMin + anchorMax * parentSize;
  // For a parent 200 wide with its pivot at 0.5, anchors 0 to 1 span -100 to 100, and an own pivot
  // of 0.5 gives 0.
  return low + (high - low) * pivot;
}

Vec3 Transform::localPosition() const {
  if (!rect_) return position_;
  const Vec2 xy = rect_->AnchorReference() + rect_->anchoredPosition;
  return {xy.x, xy.y, position_.z};
}

void Transform::SetLocalPosition(Vec3 position) {
  position_ = position;
  if (rect_) rect_->anchoredPosition = Vec2{position.x, position.y} - rect_->AnchorReference();
}

Affine2 Transform::LocalMatrix() const {
  const Vec3 p = localPosition();
  // cos and sin of the turn straight from the quaternion: no trigonometry per object.
  const Quat& q = localRotation;
  const float norm = q.w * q.w + q.z * q.z;
  // Most objects are not turned at all: the same 1 and +0, without the divisions.
  const bool still = q.w == 1 && q.z == 0 && !std::signbit(q.z);
  // Double-angle formulas: w and z both 0.7071 give cosine 0 and sine 1, a quarter turn. Dividing
  // by norm allows for a quaternion that is not of unit length, and a zero one counts as no turn.
  const float cs = still || norm <= 0 ? 1 : (q.w * q.w - q.z * q.z) / norm;
  const float sn = still || norm <= 0 ? 0 : 2 * q.w * q.z / norm;
  return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y, p.x, p.y};
}

Affine2 Transform::WorldMatrix() const {
  const GameObject* parent = owner_.parent();
  // The parent's matrix stands on the left, so a point passes through the local matrix first.
  return parent ? parent->transform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
  const GameObject* parent = owner_.parent();
  const Vec3 local = localPosition();
  if (!parent) return local;
  const Vec2 xy = parent->transform().WorldMatrix().Apply({local.x, local.y});
  // Parent scale and rotation act on x and y only; z is a plain sum.
  return {xy.x, xy.y, parent->transform().position().z + local.z};
}

void Transform::SetPosition(Vec3 world) {
  const GameObject* parent = owner_.parent();
  if (!parent) {
    SetLocalPosition(world);
    return;
  }
  const Vec2 xy = parent->transform().WorldMatrix().Inverse().Apply({world.x, world.y});
  SetLocalPosition({xy.x, xy.y, world.z - parent->transform().position().z});
}

// Turns about z compose as products of their quaternions: no trigonometry.
Quat Transform::rotation() const {
  Quat world = localRotation;
  for (const GameObject* at = owner_.parent(); at; at = at->parent()) {
    const Quat& q = at->transform().localRotation;
    // Two quarter turns, each with z and w 0.7071, give z 1 and w 0, a half turn.
    world = {0, 0, q.w * world.z + q.z * world.w, q.w * world.w - q.z * world.z};
  }
  return world;
}

void Transform::SetRotation(Quat world) {
  const GameObject* parent = owner_.parent();
  if (!parent) {
    localRotation = world;
    return;
  }
  const Quat p = parent->transform().rotation();  // undone: the conjugate's product
  // Taking the parent's turn away relies on its quaternion having unit length. A half turn wanted
  // under a quarter-turned parent leaves a quarter turn here.
  localRotation = {0, 0, p.w * world.z - p.z * world.w, p.w * world.w + p.z * world.z};
}

RectTransform& Transform::AddRect() {
  if (!rect_) {
    // Read before the rectangle exists, because afterwards the position follows the anchors.
    // Setting it again turns it into an anchoredPosition, so the object does not jump.
    const Vec3 keep = localPosition();
    rect_ = std::make_unique<RectTransform>(owner_);
    SetLocalPosition(keep);
  }
  return *rect_;
}

}  // namespace engine
