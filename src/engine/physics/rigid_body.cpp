/*
 * Passes a body's settings on to its Box2D body, converting degrees to radians and engine types to
 * Box2D's. Most values live only in that body; mass and constraints are also kept here, since
 * Box2D derives mass from the shapes and has no frozen axes. The accessors use body_ unchecked, so
 * it must be set before they run.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/box2d_convert.h"

namespace engine {
namespace {

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

void RigidBody::Awake() {
  physics_ = &engine().physics();
  physics_->Add(*this);
}

void RigidBody::OnDestroy() { physics_->Remove(*this); }

BodyType RigidBody::bodyType() const {
  switch (body_->GetType()) {
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_staticBody: return BodyType::Static;
    case b2_dynamicBody: break;
  }
  return BodyType::Dynamic;
}

void RigidBody::SetBodyType(BodyType type) {
  body_->SetType(ToB2(type));
  // SetType makes Box2D recompute the mass from the fixtures, so the mass asked for has to be put
  // back.
  ApplyMass();
}

Vec2 RigidBody::velocity() const { return FromB2(body_->GetLinearVelocity()); }
void RigidBody::SetVelocity(Vec2 velocity) { body_->SetLinearVelocity(engine::ToB2(velocity)); }

float RigidBody::angularVelocity() const { return body_->GetAngularVelocity() / kRadiansPerDegree; }
void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

float RigidBody::drag() const { return body_->GetLinearDamping(); }
// Below zero the factor 1 / (1 + h · drag) would exceed 1 and speed the body up.
void RigidBody::SetDrag(float drag) { body_->SetLinearDamping(std::max(drag, 0.0f)); }
float RigidBody::angularDrag() const { return body_->GetAngularDamping(); }
void RigidBody::SetAngularDrag(float drag) { body_->SetAngularDamping(std::max(drag, 0.0f)); }

void RigidBody::SetMass(float mass) {
  mass_ = std::max(mass, kMinMass);
  ApplyMass();
}

float RigidBody::gravityScale() const { return body_->GetGravityScale(); }
void RigidBody::SetGravityScale(float scale) { body_->SetGravityScale(scale); }

void RigidBody::SetConstraints(unsigned constraints) {
  constraints_ = constraints;
  body_->SetFixedRotation((constraints & kFreezeRotation) != 0);
  ApplyMass();
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
  // true wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
  else body_->ApplyForceToCenter(engine::ToB2(force), true);
}

void RigidBody::ApplyMass() {
  if (body_->GetType() != b2_dynamicBody) return;
  // Starts from the shapes' own mass, not an earlier override: shapes of mass 4 and inertia 2 with
  // mass_ 1 give inertia 0.5.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // A shapeless body turns like a unit square of its mass.
  data.I = data.mass > 0 ? data.I * (mass_ / data.mass) : mass_ / 6;
  data.mass = mass_;
  body_->SetMassData(&data);
}

}  // namespace engine
