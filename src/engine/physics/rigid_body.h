#pragma once
// A 2D rigid body driven by the physics step. All quantities are in world
// units, seconds and degrees; the object's transform follows the body after
// every step, and a transform moved by code teleports the body before the next.
// While the object is inactive in the hierarchy (or the component disabled)
// the body is out of the world; it comes back with the velocity it had.
// Setters may be called at any time, contact callbacks included.
#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Physics;

enum class BodyType { Dynamic, Kinematic, Static };

// Motion constraints; combine with |.
enum Constraints : unsigned {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

enum class ForceMode {
  Force,    // world units·mass/s², acts over the next step only
  Impulse,  // world units·mass/s, changes velocity at once by impulse / mass
};

class RigidBody : public Component {
 public:
  bool TakesFrames() const final { return false; }
  BodyType bodyType() const;
  void SetBodyType(BodyType type);
  bool isKinematic() const { return bodyType() == BodyType::Kinematic; }
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Velocity damping per second (≥ 0): each step of h seconds multiplies the
  // velocity by 1 / (1 + h · drag).
  float drag() const;
  void SetDrag(float drag);
  float angularDrag() const;
  void SetAngularDrag(float drag);

  // Mass whatever the shape's area (default 1); at least kMinMass.
  static constexpr float kMinMass = 1e-4f;
  float mass() const { return mass_; }
  void SetMass(float mass);

  // Multiplies the world's gravity for this body (default 1).
  float gravityScale() const;
  void SetGravityScale(float scale);

  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned constraints);

  // Force or impulse at the centre of mass, in world axes.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

  void Awake() final;
  void OnDestroy() final;

 private:
  friend class Physics;
  // Gives the body the mass asked for, keeping the shape's centre and the
  // inertia of that mass spread like the shape's.
  void ApplyMass();

  Physics* physics_ = nullptr;
  b2Body* body_ = nullptr;
  float mass_ = 1;
  unsigned constraints_ = kConstraintsNone;
  // World matrix and angle last exchanged with the transform, to tell code
  // moves from our own without trigonometry in the common case.
  Affine2 synced_{NAN, NAN, NAN, NAN, NAN, NAN};
  float syncedRadians_ = 0;
  Vec2 frozenPosition_;  // held on frozen axes across a step
};

}  // namespace engine
