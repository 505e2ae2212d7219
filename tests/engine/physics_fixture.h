/*
 * Runs an engine of its own for each test and gives the tests short calls to place objects,
 * advance time and read back what the contact callbacks reported. Body puts a ContactLog next to
 * the collider and the body it creates, and Log later finds that log, or adds one to an object
 * that has none. A log hears only what happens once it exists, so a plain object needs its Log
 * call before the frames that matter. Time moves only through Frames.
 */
#pragma once
// A bare engine with helpers to place boxes and watch their contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"

namespace physics_test {

inline constexpr float kStep = static_cast<float>(engine::Clock::kStep);

// Writes every callback as "<kind> <other object's name>".
class ContactLog : public engine::Component, public engine::ContactListener {
 public:
  std::vector<std::string> lines;
  // Filled on collision enter only, so index i belongs to the i-th "enter" line, not to lines[i].
  std::vector<engine::Vec2> points, relativeVelocities;

  void OnCollisionEnter(const engine::Collision& collision) override {
    Note("enter", collision.otherCollider);
    points.push_back(collision.point);
    relativeVelocities.push_back(collision.relativeVelocity);
  }
  void OnCollisionExit(const engine::Collision& collision) override { Note("exit", collision.otherCollider); }
  void OnTriggerEnter(engine::Collider& other) override { Note("trigger enter", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("trigger exit", other); }

 protected:
  // Copies the name into the line at once, so the log stays readable after the other object is
  // destroyed.
  virtual void Note(const char* kind, engine::Collider& other) {
    lines.push_back(std::string(kind) + " " + other.gameObject().name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Shared by all cases that loop inside one test, which is why such loops destroy their bodies at
  // the end of each round.
  engine::Engine engine{engine::Engine::Options{}};

  engine::GameObject& Object(const std::string& name, engine::Vec2 at, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = engine.scene().CreateObject(name, parent);
    // Set after the parent is known and in world coordinates, so a parent's turn and scale do not
    // shift the place asked for.
    object.transform().SetPosition({at.x, at.y, 0});
    return object;
  }
  // A dynamic body with a box collider of the given size and a ContactLog.
  engine::RigidBody& Body(const std::string& name, engine::Vec2 at, engine::Vec2 velocity = {},
                          engine::Vec2 size = {1, 1}) {
    engine::GameObject& object = Object(name, at);
    object.AddComponent<engine::BoxCollider>().size = size;
    auto& body = object.AddComponent<engine::RigidBody>();
    body.SetVelocity(velocity);
    object.AddComponent<ContactLog>();
    return body;
  }
  static ContactLog& Log(engine::GameObject& object) {
    if (auto* log = object.GetComponent<ContactLog>()) return *log;
    return object.AddComponent<ContactLog>();
  }
  static ContactLog& Log(engine::RigidBody& body) { return Log(body.gameObject()); }
  static engine::Vec2 Position(const engine::Component& c) {
    const engine::Vec3 p = c.transform().position();
    return {p.x, p.y};
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step({});
  }
};

}  // namespace physics_test
