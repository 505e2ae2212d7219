#pragma once
// Collects Box2D's contact begin and end while the world steps (when it is
// locked) and hands them to the listeners once it is done. Also the pair
// filter behind Physics::IgnoreCollision.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  // Calls the listeners of every recorded contact, in recorded order.
  void Deliver();
  // Drops what was recorded about a collider that is going away.
  void Forget(const Collider& collider);

 private:
  struct Event {
    bool enter, trigger;
    Collider *a, *b;
    GameObject *bodyA, *bodyB;  // the hosts' objects when the contact changed
    Vec2 point, velocityOfBFromA;
  };
  std::vector<Event> events_, delivering_;
};

}  // namespace engine
