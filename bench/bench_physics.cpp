// One physics frame of 25 lane-driven boxes crossing each other's paths, their
// lane velocity restored every frame: through our engine (one Engine::Step
// with only the physics slot and the restoring Update hooks) beside a bare
// Box2D world of the same bodies stepped and restored by hand.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr int kBodies = 25;
constexpr float kSize[2] = {0.4f, 0.8f};
constexpr float kSpeed = 3;
constexpr float kEdge = 4;  // a box past it re-enters at the far side, like a car sent again

struct Lane {
  engine::Vec2 start, velocity;
};

// Four directions over a crossing, five lanes a direction across it.
Lane LaneOf(int i) {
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
engine::Vec2 Wrapped(const Lane& lane, engine::Vec2 p) {
  if (lane.velocity.x > 0 && p.x > kEdge) p.x = -kEdge;
  if (lane.velocity.x < 0 && p.x < -kEdge) p.x = kEdge;
  if (lane.velocity.y > 0 && p.y > kEdge) p.y = -kEdge;
  if (lane.velocity.y < 0 && p.y < -kEdge) p.y = kEdge;
  return p;
}

class Driver : public engine::Component {
 public:
  Lane lane;
  engine::RigidBody* body = nullptr;
  void Update() override {
    body->SetVelocity(lane.velocity);
    const engine::Vec3 p = transform().position();
    const engine::Vec2 wrapped = Wrapped(lane, {p.x, p.y});
    if (wrapped != engine::Vec2{p.x, p.y}) transform().SetPosition({wrapped.x, wrapped.y, p.z});
  }
};

void PhysicsStepOurs(benchmark::State& state) {
  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject& board = engine.scene().CreateObject("GameBoard");
  for (int i = 0; i < kBodies; ++i) {
    engine::GameObject& car = engine.scene().CreateObject("car", &board);
    const Lane lane = LaneOf(i);
    car.transform().SetPosition({lane.start.x, lane.start.y, 0});
    if (lane.velocity.x != 0) car.transform().SetRotation(engine::Quat::FromDegreesZ(90));
    car.AddComponent<engine::BoxCollider>().size = {kSize[0], kSize[1]};
    auto& driver = car.AddComponent<Driver>();
    driver.lane = lane;
    driver.body = &car.AddComponent<engine::RigidBody>();
  }
  const std::vector<engine::PointerEvent> none;
  for (auto _ : state) {
    engine.Step(none);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBodies);
}

void PhysicsStepBaseline(benchmark::State& state) {
  b2World world({0, 0});
  b2Body* bodies[kBodies];
  Lane lanes[kBodies];
  for (int i = 0; i < kBodies; ++i) {
    lanes[i] = LaneOf(i);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {lanes[i].start.x, lanes[i].start.y};
    if (lanes[i].velocity.x != 0) def.angle = b2_pi / 2;
    bodies[i] = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(kSize[0] / 2, kSize[1] / 2);
    bodies[i]->CreateFixture(&box, 1 / (kSize[0] * kSize[1]));  // mass 1, as our default
  }
  const float step = static_cast<float>(engine::Clock::kStep);
  for (auto _ : state) {
    world.Step(step, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
    for (int i = 0; i < kBodies; ++i) {
      bodies[i]->SetLinearVelocity({lanes[i].velocity.x, lanes[i].velocity.y});
      const b2Vec2 p = bodies[i]->GetPosition();
      const engine::Vec2 wrapped = Wrapped(lanes[i], {p.x, p.y});
      if (wrapped != engine::Vec2{p.x, p.y}) bodies[i]->SetTransform({wrapped.x, wrapped.y}, bodies[i]->GetAngle());
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBodies);
}

}  // namespace

BENCHMARK(PhysicsStepOurs)->Name("PhysicsStep/ours");
BENCHMARK(PhysicsStepBaseline)->Name("PhysicsStep/baseline");
