/*
 * Turns the contact changes Box2D reports while stepping into events, then replays them to the
 * listeners on both sides once the step is over. An event keeps the body objects found when the
 * contact changed, so delivery does not depend on the colliders' hosts at that later time. The
 * callbacks and the pair filter reach a Collider through its fixture's user data, which must
 * therefore point at it.
 */
#include "engine/physics/contact_recorder.h"

#include <algorithm>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

template <class Call>
void Tell(GameObject& object, Call call) {
  if (!object.live()) return;
  // By index: a callback may add components to this very object.
  const std::size_t count = object.components().size();
  // The count is taken beforehand, so a listener added by a callback does not hear this same
  // event.
  for (std::size_t i = 0; i < count; ++i)
    if (auto* listener = dynamic_cast<ContactListener*>(object.components()[i].get())) {
      call(*listener);
      if (!object.live()) return;
    }
}

// Null for a static collider, whose contacts then reach only the listeners on its own object.
GameObject* BodyObject(const Collider& collider) {
  RigidBody* body = collider.attachedRigidbody();
  return body ? &body->gameObject() : nullptr;
}

void TellSide(bool enter, bool trigger, Collider& self, GameObject* body, Collider& other, Vec2 point,
              Vec2 relative) {
  const Collision collision{self, other, point, relative};
  auto call = [&](ContactListener& listener) {
    if (trigger) enter ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
    else enter ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
  };
  GameObject& own = self.gameObject();
  Tell(own, call);
  // Without the second test, a collider on the body's own object would be told twice.
  if (body && body != &own) Tell(*body, call);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  Collider& a = ColliderOf(fa);
  Collider& b = ColliderOf(fb);
  Event event{true, trigger, &a, &b, BodyObject(a), BodyObject(b), {}, {}};
  if (!trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int count = contact->GetManifold()->pointCount;
    b2Vec2 point = count > 1 ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
    // Without contact points Box2D leaves the world manifold unfilled, so body A's centre of mass
    // stands in.
    if (count == 0) point = fa->GetBody()->GetWorldCenter();
    event.point = FromB2(point);
    event.velocityOfBFromA = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                    fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
  }
  events_.push_back(event);
}

// Also runs outside the world step, when destroying a fixture ends a touching contact; that event
// waits for the next Deliver.
void ContactRecorder::EndContact(b2Contact* contact) {
  Collider& a = ColliderOf(contact->GetFixtureA());
  Collider& b = ColliderOf(contact->GetFixtureB());
  if (a.gameObject().doomed() || b.gameObject().doomed()) return;
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  events_.push_back({false, trigger, &a, &b, BodyObject(a), BodyObject(b), {}, {}});
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) { return !ColliderOf(a).Ignores(ColliderOf(b)); }

void ContactRecorder::Deliver() {
  // Swapped out, so a callback that ends a contact records it for the next step.
  delivering_.swap(events_);
  for (const Event& e : delivering_) {
    TellSide(e.enter, e.trigger, *e.a, e.bodyA, *e.b, e.point, e.velocityOfBFromA);
    // The velocity flips with the side: if B approaches A at (-3, 0), A's listeners get (-3, 0)
    // and B's get (3, 0).
    TellSide(e.enter, e.trigger, *e.b, e.bodyB, *e.a, e.point, e.velocityOfBFromA * -1.0f);
  }
  delivering_.clear();
}

void ContactRecorder::Forget(const Collider& collider) {
  std::erase_if(events_, [&](const Event& e) { return e.a == &collider || e.b == &collider; });
}

}  // namespace engine
