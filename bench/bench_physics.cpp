// One physics frame of 25 lane-driven boxes crossing each other's paths, their
// lane velocity restored every frame: through our engine (one Engine::Step
// with only the physics slot and the restoring Update hooks) beside a bare
// Box2D world of the same bodies stepped and restored by hand.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "lane_boxes.h"

namespace {

using lane_boxes::kBodies;
using lane_boxes::kSize;
using lane_boxes::Lane;
using lane_boxes::LaneOf;
using lane_boxes::Wrapped;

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
  lane_boxes::World world;
  for (auto _ : state) {
    world.Step();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBodies);
}

}  // namespace

BENCHMARK(PhysicsStepOurs)->Name("PhysicsStep/ours");
BENCHMARK(PhysicsStepBaseline)->Name("PhysicsStep/baseline");
