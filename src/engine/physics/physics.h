#pragma once
// The physics world of one Engine (Box2D underneath). The engine steps it in
// the physics slot of every frame with the frame's game time, so a time scale
// of 0 freezes it. Gravity is zero unless set. Only bodies and colliders of
// the scene on stage take part.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

class b2World;

namespace engine {

class Collider;
class ContactRecorder;
class Engine;
class GameObject;
class RigidBody;

class Physics {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // World units per second squared.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // Stops (or, with ignore false, restores) contacts between the two
  // colliders; a touching pair separates at the next step with an exit.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  // One step of deltaTime game seconds: transforms moved by code teleport
  // their bodies, activation and collider changes apply, the world steps,
  // transforms follow the bodies, then the callbacks run. Nothing for 0.
  void Step(double deltaTime);

 private:
  friend class Collider;
  friend class RigidBody;
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);

  bool Takes(const GameObject& object) const;
  void SyncBody(RigidBody& body);
  void SortNewColliders();
  void SyncCollider(Collider& collider);
  RigidBody* HostOf(Collider& collider);
  void Rebuild(Collider& collider, RigidBody* host, const Affine2& placement);
  void DropFixtures(Collider& collider);
  void FollowBody(RigidBody& body);
  // The world matrix of a body's parent and its inverse, worked out once a step for all the bodies under
  // it; afresh after the step only where a body at or above it may have moved.
  struct ParentPose {
    const GameObject* parent;
    Affine2 world, inverse;
    bool carried;  // by a body at or above it
  };
  const ParentPose& PoseOf(const GameObject& parent);
  void MarkMassDirty(RigidBody& body);

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::vector<RigidBody*> bodies_;
  // The colliders the world takes, in the order they were added; a new one
  // waits until a step finds whether it is a UI hit area, which the pointer
  // router reads and the world leaves out.
  std::vector<Collider*> colliders_;
  std::vector<Collider*> newColliders_;
  std::unordered_map<const GameObject*, RigidBody*> bodyOf_;
  unsigned bodyChanges_ = 0;  // bodies added or removed
  std::vector<RigidBody*> massDirty_;
  std::vector<ParentPose> parentPoses_;
};

}  // namespace engine
