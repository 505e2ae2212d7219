/*
 * Keeps a Box2D world in line with the scene's bodies and colliders. Each Step pushes transforms
 * moved by code into the bodies, rebuilds fixtures whose shape or host changed, refreshes masses,
 * steps the world, writes the results back to the transforms and then delivers the contacts. The
 * matrix and angle last exchanged with a body stay on it, which is how a move by code is told from
 * one by the simulation. Bodies sync before colliders, which read their host's synced matrix, and
 * masses come after both because changed fixtures mark them dirty.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/canvas.h"

namespace engine {
namespace {

// Differences below these are float noise of the transform round trip, not moves.
constexpr float kPoseNoise = 1e-5f;
constexpr float kPlacementNoise = 1e-4f;

// A NaN entry fails the comparison, so a matrix filled with NAN matches nothing and forces the
// first check or placement.
bool Near(const Affine2& m, const Affine2& n, float noise, bool withTranslation = true) {
  const float a[] = {m.a - n.a, m.b - n.b, m.c - n.c, m.d - n.d,
                     withTranslation ? m.tx - n.tx : 0, withTranslation ? m.ty - n.ty : 0};
  return std::all_of(std::begin(a), std::end(a), [noise](float d) { return std::fabs(d) <= noise; });
}

float WorldRadians(const GameObject& object) { return object.transform().rotation().DegreesZ() * kRadiansPerDegree; }

// The object's units in the space of a body at its own origin and angle.
Affine2 OwnPlacement(const Affine2& world, float radians) {
  // Undoes the turn and leaves the scale: an object turned 90 degrees at scale 2 has a = 0, b = 2,
  // which becomes a = 2, b = 0.
  const float cs = std::cos(radians), sn = std::sin(radians);
  return {cs * world.a + sn * world.b, -sn * world.a + cs * world.b, cs * world.c + sn * world.d,
          -sn * world.c + cs * world.d, 0, 0};
}

bool UnderCanvas(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent())
    if (at->GetComponent<Canvas>()) return true;
  return false;
}

// Maps the collider object's units into the space of a body whose origin has
// that world matrix and angle (its scale belongs to the shape).
Affine2 Placement(const Affine2& origin, float radians, const GameObject& object) {
  const Affine2 pose = Affine2::Trs({origin.tx, origin.ty}, radians / kRadiansPerDegree, {1, 1});
  return pose.Inverse() * object.transform().WorldMatrix();
}

}  // namespace

Physics::Physics(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2{0, 0})), recorder_(std::make_unique<ContactRecorder>()) {
  world_->SetContactListener(recorder_.get());
  world_->SetContactFilter(recorder_.get());
}

// Defined here because the unique_ptr members need the complete types to delete them.
Physics::~Physics() = default;

Vec2 Physics::gravity() const { return FromB2(world_->GetGravity()); }
void Physics::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // Both lists get the entry, so the filter finds it whichever fixture comes first, and Remove can
  // find every partner from one side.
  for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    auto& list = self->ignored_;
    const auto at = std::find(list.begin(), list.end(), other);
    if (ignore && at == list.end()) list.push_back(other);
    if (!ignore && at != list.end()) list.erase(at);
    // Makes Box2D ask ShouldCollide again for contacts that already exist; otherwise a touching
    // pair would keep its old answer.
    for (b2Fixture* fixture : self->fixtures_) fixture->Refilter();
  }
}

void Physics::Add(RigidBody& body) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.enabled = false;  // joins the world at the first step that takes it
  body.body_ = world_->CreateBody(&def);
  bodies_.push_back(&body);
  bodyOf_[&body.gameObject()] = &body;
  // Makes the hosts cached by HostOf stale.
  ++bodyChanges_;
  body.ApplyMass();
}

void Physics::Remove(RigidBody& body) {
  // Must precede DestroyBody, which frees the body's fixtures and would leave the colliders
  // holding dead pointers.
  for (Collider* collider : colliders_)
    if (collider->host_ == &body) DropFixtures(*collider);
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  std::erase(bodies_, &body);
  // After the fixtures are dropped, since dropping them marks this body dirty again.
  std::erase(massDirty_, &body);
  bodyOf_.erase(&body.gameObject());
  ++bodyChanges_;
}

void Physics::Add(Collider& collider) { newColliders_.push_back(&collider); }

void Physics::Remove(Collider& collider) {
  DropFixtures(collider);
  if (collider.ownStatic_) world_->DestroyBody(collider.ownStatic_);
  collider.ownStatic_ = nullptr;
  for (const Collider* other : collider.ignored_) std::erase(const_cast<Collider*>(other)->ignored_, &collider);
  std::erase(colliders_, &collider);
  std::erase(newColliders_, &collider);
  // Comes after DropFixtures, which can record exits that point at this collider.
  recorder_->Forget(collider);
}

bool Physics::Takes(const GameObject& object) const {
  return &object.scene() == &engine_.scene() && object.activeInHierarchy();
}

void Physics::Step(double deltaTime) {
  if (deltaTime <= 0) return;
  // Callbacks may destroy objects; the open walk keeps them alive until delivered.
  assert(engine_.scene().walking());
  // Poses cached in the last step are stale once code has moved a parent.
  parentPoses_.clear();
  for (RigidBody* body : bodies_) SyncBody(*body);
  SortNewColliders();
  for (Collider* collider : colliders_) SyncCollider(*collider);
  for (RigidBody* body : massDirty_) body->ApplyMass();
  massDirty_.clear();
  world_->Step(static_cast<float>(deltaTime), kVelocityIterations, kPositionIterations);
  for (RigidBody* body : bodies_) FollowBody(*body);
  // Runs after every body is followed, so callbacks see the transforms of this step.
  recorder_->Deliver();
}

void Physics::SyncBody(RigidBody& body) {
  b2Body& b = *body.body_;
  const bool want = body.enabled && Takes(body.gameObject());
  // Disabling a body destroys its contacts, so touching pairs get their exit through EndContact.
  if (b.IsEnabled() != want) b.SetEnabled(want);
  if (!want) return;
  const GameObject* parent = body.gameObject().parent();
  const Affine2 own = body.transform().LocalMatrix();
  const Affine2 world = parent ? PoseOf(*parent).world * own : own;
  // FollowBody leaves synced_ matching what it wrote, so only a move from elsewhere gets past this
  // and teleports the body.
  if (!Near(world, body.synced_, kPoseNoise)) {
    body.syncedRadians_ = WorldRadians(body.gameObject());
    body.synced_ = world;
    b.SetTransform({world.tx, world.ty}, body.syncedRadians_);
    // SetTransform alone leaves a sleeping body asleep.
    b.SetAwake(true);
  }
  if (body.constraints_ & (kFreezePositionX | kFreezePositionY)) {
    // Remembered before the world steps, so FollowBody can put a frozen axis back.
    body.frozenPosition_ = FromB2(b.GetPosition());
    b2Vec2 v = b.GetLinearVelocity();
    if (body.constraints_ & kFreezePositionX) v.x = 0;
    if (body.constraints_ & kFreezePositionY) v.y = 0;
    b.SetLinearVelocity(v);
  }
}

void Physics::SortNewColliders() {
  for (Collider* collider : newColliders_)
    if (!UnderCanvas(collider->gameObject())) colliders_.push_back(collider);
  newColliders_.clear();
}

void Physics::SyncCollider(Collider& collider) {
  GameObject& object = collider.gameObject();
  if (!collider.enabled || !Takes(object)) {
    // Only the fixtures go; ownStatic_ stays and is reused when the collider returns.
    if (collider.inWorld_) DropFixtures(collider);
    return;
  }
  RigidBody* host = HostOf(collider);
  const GameObject& origin = host ? host->gameObject() : object;
  // The world matrix of the body's origin: the host's, or this object's own.
  const Affine2 world = host ? host->synced_ : object.transform().WorldMatrix();
  float radians = host ? host->syncedRadians_ : 0;
  if (!host) {
    // A static body that has not moved already holds its angle, so the world rotation is worked
    // out only after a move.
    const bool placed = collider.ownStatic_ && Near(world, collider.staticWorld_, kPoseNoise);
    radians = placed ? collider.ownStatic_->GetAngle() : WorldRadians(object);
  }
  // On the body's own object only its turn and scale shape the collider, so
  // an unchanged matrix needs no check.
  const bool sameShape = collider.inWorld_ && host == collider.host_ && !collider.OutlineChanged();
  const bool ownObject = &origin == &object;
  if (!sameShape || !ownObject || !Near(world, collider.checkedWorld_, kPlacementNoise, false)) {
    const Affine2 placement = ownObject ? OwnPlacement(world, radians) : Placement(world, radians, object);
    // A turning body changes its world matrix but not the placement of its own collider, so the
    // fixtures and their contacts survive the turn.
    if (!sameShape || !Near(placement, collider.builtPlacement_, kPlacementNoise)) Rebuild(collider, host, placement);
    collider.checkedWorld_ = world;
  }
  if (collider.isTrigger != collider.builtTrigger_) {
    // The sensor flag flips in place; no rebuild is needed.
    for (b2Fixture* fixture : collider.fixtures_) fixture->SetSensor(collider.isTrigger);
    collider.builtTrigger_ = collider.isTrigger;
  }
  // A newly made static body has a NAN staticWorld_, so it is placed here in the same call.
  if (!host && !Near(world, collider.staticWorld_, kPoseNoise)) {
    collider.ownStatic_->SetTransform({world.tx, world.ty}, radians);
    collider.staticWorld_ = world;
  }
}

RigidBody* Physics::HostOf(Collider& collider) {
  const unsigned reparentings = collider.gameObject().scene().reparentings();
  // The cached host holds, even when it is null, until a body is added or removed or an object in
  // the scene is reparented.
  if (collider.hostKnown_ && collider.hostBodyChanges_ == bodyChanges_ && collider.hostReparentings_ == reparentings)
    return collider.foundHost_;
  RigidBody* host = nullptr;
  for (const GameObject* at = &collider.gameObject(); at && !host; at = at->parent())
    if (auto found = bodyOf_.find(at); found != bodyOf_.end()) host = found->second;
  collider.foundHost_ = host;
  collider.hostKnown_ = true;
  collider.hostBodyChanges_ = bodyChanges_;
  collider.hostReparentings_ = reparentings;
  return host;
}

void Physics::Rebuild(Collider& collider, RigidBody* host, const Affine2& placement) {
  // First, while host_ and body_ still name the old body: the fixtures are destroyed there and the
  // old host's mass is marked. The static body can then go.
  DropFixtures(collider);
  if (host && collider.ownStatic_) {
    world_->DestroyBody(collider.ownStatic_);
    collider.ownStatic_ = nullptr;
  }
  if (!host && !collider.ownStatic_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    collider.ownStatic_ = world_->CreateBody(&def);
    collider.staticWorld_ = {NAN, NAN, NAN, NAN, NAN, NAN};  // placed by the caller
  }
  b2Body* body = host ? host->body_ : collider.ownStatic_;
  std::vector<std::vector<Vec2>> outlines, pieces;
  collider.Outlines(outlines);
  for (std::vector<Vec2>& outline : outlines) {
    // Moved into body space before the split, so the minimum edge applies to the scaled shape: an
    // edge of 0.005 at scale 10 becomes 0.05 and passes. ConvexPieces also corrects the winding a
    // mirrored scale reverses.
    for (Vec2& point : outline) point = placement.Apply(point);
    ConvexPieces(std::move(outline), pieces);
  }
  b2FixtureDef def;
  def.density = 1;
  def.isSensor = collider.isTrigger;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  for (const std::vector<Vec2>& piece : pieces) {
    // Large enough because ConvexPieces gives no piece more than kMaxPieceVertices corners.
    b2Vec2 points[kMaxPieceVertices];
    std::transform(piece.begin(), piece.end(), points, ToB2);
    b2PolygonShape shape;
    shape.Set(points, static_cast<int32>(piece.size()));
    // CreateFixture clones the shape, so a local one will do.
    def.shape = &shape;
    collider.fixtures_.push_back(body->CreateFixture(&def));
  }
  collider.OutlineBuilt();
  collider.builtPlacement_ = placement;
  collider.builtTrigger_ = collider.isTrigger;
  collider.host_ = host;
  collider.body_ = body;
  // Set even when no piece came out, as for a box with a zero side, so the empty result is not
  // rebuilt every step.
  collider.inWorld_ = true;
  if (host) MarkMassDirty(*host);
}

void Physics::DropFixtures(Collider& collider) {
  // Destroying a fixture can call EndContact, which reads the collider's host, so host_ is cleared
  // only afterwards.
  for (b2Fixture* fixture : collider.fixtures_) collider.body_->DestroyFixture(fixture);
  collider.fixtures_.clear();
  if (collider.host_) MarkMassDirty(*collider.host_);
  collider.host_ = nullptr;
  collider.body_ = nullptr;
  collider.inWorld_ = false;
}

// The returned reference points into a vector and holds only until another pose is added.
const Physics::ParentPose& Physics::PoseOf(const GameObject& parent) {
  for (const ParentPose& pose : parentPoses_)
    if (pose.parent == &parent) return pose;
  bool carried = false;
  for (const GameObject* at = &parent; at && !carried; at = at->parent()) carried = bodyOf_.contains(at);
  const Affine2 world = parent.transform().WorldMatrix();
  return parentPoses_.emplace_back(ParentPose{&parent, world, world.Inverse(), carried});
}

void Physics::MarkMassDirty(RigidBody& body) {
  if (std::find(massDirty_.begin(), massDirty_.end(), &body) == massDirty_.end()) massDirty_.push_back(&body);
}

void Physics::FollowBody(RigidBody& body) {
  b2Body& b = *body.body_;
  if (!b.IsEnabled() || b.GetType() == b2_staticBody) return;
  if (body.constraints_ & (kFreezePositionX | kFreezePositionY)) {
    b2Vec2 position = b.GetPosition(), v = b.GetLinearVelocity();
    // A body frozen in x that starts at (2, 5) and is stepped to (2.3, 4.8) ends at (2, 4.8) with
    // no x velocity.
    if (body.constraints_ & kFreezePositionX) position.x = body.frozenPosition_.x, v.x = 0;
    if (body.constraints_ & kFreezePositionY) position.y = body.frozenPosition_.y, v.y = 0;
    b.SetTransform(position, b.GetAngle());
    b.SetLinearVelocity(v);
  }
  const b2Vec2 position = b.GetPosition();
  const float radians = b.GetAngle();
  // An exact match means the step did not move the body, so the transform is left untouched and
  // gathers no rounding.
  if (position.x == body.synced_.tx && position.y == body.synced_.ty && radians == body.syncedRadians_) return;
  // The turn goes onto the local rotation, so no parent's rotation is needed.
  Transform& t = body.transform();
  const GameObject* parent = body.gameObject().parent();
  Vec2 local = FromB2(position);
  if (parent) {
    const ParentPose& pose = PoseOf(*parent);
    // A carried parent may have moved since its pose was cached, so its matrix is read afresh.
    local = (pose.carried ? parent->transform().WorldMatrix().Inverse() : pose.inverse).Apply(local);
  }
  t.SetLocalPosition({local.x, local.y, t.localPosition().z});
  if (const float turn = radians - body.syncedRadians_; turn != 0) {
    const Quat q = t.localRotation, half = Quat::FromDegreesZ(turn / kRadiansPerDegree);
    // The product of two turns about z: a local 30 degrees and a turn of 15 give 45.
    t.localRotation = {0, 0, q.w * half.z + q.z * half.w, q.w * half.w - q.z * half.z};
    // Double-angle formulas turn the half-angle values into the full cosine and sine: for 90
    // degrees both halves are about 0.707, giving 0 and 1.
    const float cs = half.w * half.w - half.z * half.z, sn = 2 * half.w * half.z;
    // Turning the stored matrix by the same amount saves reading the world matrix back and keeps
    // the next SyncBody from taking this turn for a move by code.
    body.synced_ = Affine2{cs, sn, -sn, cs, 0, 0} * body.synced_;
  }
  // Overwrites the translation, which the multiplication above turned about the world origin.
  body.synced_.tx = position.x;
  body.synced_.ty = position.y;
  body.syncedRadians_ = radians;
}

}  // namespace engine
