#pragma once
// 25 lane-driven boxes crossing each other's paths in a bare Box2D world,
// their lane velocity restored every frame: the physics floor that engine
// and game frames are measured against.
#include <box2d/box2d.h>

#include "engine/engine.h"

namespace lane_boxes {

constexpr int kBodies = 25;
constexpr float kSize[2] = {0.4f, 0.8f};
constexpr float kSpeed = 3;
constexpr float kEdge = 4;  // a box past it re-enters at the far side, like a car sent again

struct Lane {
  engine::Vec2 start, velocity;
};

// Four directions over a crossing, five lanes a direction across it.
inline Lane LaneOf(int i) {
  const float across = static_cast<float>(i / 4 % 5) - 2.0f;
  const float along = -kEdge + 1.5f * static_cast<float>(i / 4);
  switch (i % 4) {
    case 0: return {{along, across}, {kSpeed, 0}};
    case 1: return {{-along, across + 0.5f}, {-kSpeed, 0}};
    case 2: return {{across, along}, {0, kSpeed}};
    default: return {{across + 0.5f, -along}, {0, -kSpeed}};
  }
}

// Where a box past the edge of its lane starts again, or the position it keeps.
inline engine::Vec2 Wrapped(const Lane& lane, engine::Vec2 p) {
  if (lane.velocity.x > 0 && p.x > kEdge) p.x = -kEdge;
  if (lane.velocity.x < 0 && p.x < -kEdge) p.x = kEdge;
  if (lane.velocity.y > 0 && p.y > kEdge) p.y = -kEdge;
  if (lane.velocity.y < 0 && p.y < -kEdge) p.y = kEdge;
  return p;
}

class World {
 public:
  World() {
    for (int i = 0; i < kBodies; ++i) {
      lanes_[i] = LaneOf(i);
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = {lanes_[i].start.x, lanes_[i].start.y};
      if (lanes_[i].velocity.x != 0) def.angle = b2_pi / 2;
      bodies_[i] = world_.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(kSize[0] / 2, kSize[1] / 2);
      bodies_[i]->CreateFixture(&box, 1 / (kSize[0] * kSize[1]));  // mass 1, as our default
    }
  }

  // One frame: the step, then every box back on its lane's velocity and wrapped.
  void Step() {
    world_.Step(static_cast<float>(engine::Clock::kStep), engine::Physics::kVelocityIterations,
                engine::Physics::kPositionIterations);
    for (int i = 0; i < kBodies; ++i) {
      bodies_[i]->SetLinearVelocity({lanes_[i].velocity.x, lanes_[i].velocity.y});
      const b2Vec2 p = bodies_[i]->GetPosition();
      const engine::Vec2 wrapped = Wrapped(lanes_[i], {p.x, p.y});
      if (wrapped != engine::Vec2{p.x, p.y}) bodies_[i]->SetTransform({wrapped.x, wrapped.y}, bodies_[i]->GetAngle());
    }
  }

 private:
  b2World world_{{0, 0}};
  b2Body* bodies_[kBodies];
  Lane lanes_[kBodies];
};

}  // namespace lane_boxes
