#pragma once
// Contact and trigger callbacks. A component that also derives from
// ContactListener hears about the contacts of the colliders on its object
// (and, on a body's object, of every collider of that body). Callbacks come
// right after the physics step that found them, in the order Box2D found
// them; they may set velocities, add components and destroy objects (the
// destruction waits for the end of the frame, and destroyed or inactive
// objects hear nothing more). A pair that ends because one side is destroyed
// reports no exit; one that ends by deactivation, disabling, IgnoreCollision
// or moving apart does.
#include "engine/core/math.h"

namespace engine {

class Collider;

struct Collision {
  Collider& collider;       // the listener's own side
  Collider& otherCollider;  // the other side
  // Enter only: a world point of the contact and the other side's velocity
  // minus this side's there, before the step resolved the contact (world
  // units, world units per second). Zero for an exit.
  Vec2 point;
  Vec2 relativeVelocity;
};

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // One of the two colliders is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
