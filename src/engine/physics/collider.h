#pragma once
// Base of the shapes rigid bodies collide with. A collider becomes fixtures of
// the nearest RigidBody at or above its object; without one it is static in
// its own place. The object's scale and its offset from the body apply to the
// shape. Colliders under a Canvas are UI hit areas and stay out of the world.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics;
class RigidBody;

class Collider : public Component {
 public:
  bool TakesFrames() const final { return false; }
  // Shift of the shape in the object's own units.
  Vec2 offset;
  // A trigger reports overlaps (OnTriggerEnter/Exit) and never pushes.
  bool isTrigger = false;

  // The body whose fixtures this collider is, or null while it is out of the
  // world or static. Known from the first physics step after it was added.
  RigidBody* attachedRigidbody() const { return host_; }

  // Outlines in the object's own units (offset already applied), each a
  // closed simple polygon, either winding.
  virtual void Outlines(std::vector<std::vector<Vec2>>& out) const = 0;

  void Awake() final;
  void OnDestroy() final;

 protected:
  // True when the outline differs from the one last built into fixtures.
  virtual bool OutlineChanged() const = 0;
  virtual void OutlineBuilt() = 0;

 private:
  friend class Physics;
  friend class ContactRecorder;

  bool Ignores(const Collider& other) const;

  Physics* physics_ = nullptr;
  RigidBody* host_ = nullptr;
  b2Body* body_ = nullptr;        // the host's body, or ownStatic_
  b2Body* ownStatic_ = nullptr;   // made while no RigidBody hosts this collider
  std::vector<b2Fixture*> fixtures_;
  std::vector<const Collider*> ignored_;
  // The nearest body at or above, as found when bodies and parents were as counted.
  RigidBody* foundHost_ = nullptr;
  bool hostKnown_ = false;
  unsigned hostBodyChanges_ = 0, hostReparentings_ = 0;
  Affine2 builtPlacement_;        // shape to body space when last built
  Affine2 checkedWorld_{NAN, NAN, NAN, NAN, NAN, NAN};  // the body's world matrix when placement was last checked
  Affine2 staticWorld_{NAN, NAN, NAN, NAN, NAN, NAN};   // where ownStatic_ was last put
  bool builtTrigger_ = false;
  bool inWorld_ = false;
};

}  // namespace engine
