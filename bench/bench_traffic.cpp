// One headless frame of a busy board (25 vehicles driving, the send chain
// running) beside a bare Box2D world of the same 25 bodies, rebuilt from the
// pool and stepped alike; and the frames per second of an autoplay run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/dvr.h"
#include "game/gv.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"

namespace {

constexpr int kBusyBoardID = 901;
constexpr int kAutoplayBoardID = 10;  // a plain crossing of the committed set
constexpr int kLanes = 5;
constexpr int kPool = CarManager::kPoolSize;

// Five lanes going up side by side: the pool drives for ever and never
// crashes, and no goal is ever reached, so the level never ends.
engine::GameObject& BuildBusyBoard(engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& root = scene.CreateObject("BusyBoard", parent);
  BoardBase& board = root.AddComponent<BoardBase>();
  board.boardID = kBusyBoardID;
  board.forceCollision = false;
  board.sendSpeedOverride = 1;  // past the ramp's knee after two sends: the chain sends fast
  for (int i = 0; i < kLanes; ++i) {
    engine::GameObject& marker = scene.CreateObject("lane", &root);
    const float x = -2 + i;
    marker.transform().SetLocalPosition({x, -5, 0});
    CarSpawn& lane = marker.AddComponent<CarSpawn>();
    lane.direction = "up" + std::to_string(i);
    lane.velocityY = 1;
    lane.goalLine = &scene.CreateObject("goal", &root);
    lane.goalLine->transform().SetLocalPosition({x, 1e9f, 0});
    board.carSpawners.push_back(&lane);
    board.velocityModifiers.push_back(0);
  }
  return root;
}

// The game booted headless with a returning player, in a folder of its own.
class HeadlessGame {
 public:
  explicit HeadlessGame(int board) {
    char pattern[] = "/tmp/zoomtown-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    gv::ResetForNewGame();
    DVR::Reset();
    DataManager::SetDataFolder(folder_);
    SaveData record;
    record.firstOpen = false;
    pd::Bind(&record);
    DataManager::Save();
    pd::Bind(nullptr);
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{.seed = 3});
    engine_->resources().RegisterTemplate("board_" + std::to_string(kBusyBoardID), BuildBusyBoard);
    engine_->scenes().Register(0, "Loader", BuildLoaderScene);
    engine_->scenes().Register(1, "Game", [board](engine::Scene& scene) {
      BuildGameScene(scene).carManager->boardOverride = board;
    });
    engine_->scenes().LoadNow(0);
    while (!gv::core) engine_->Step({});
  }
  ~HeadlessGame() {
    engine_.reset();
    pd::Bind(nullptr);
    std::filesystem::remove_all(folder_);
  }
  engine::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
};

// Until every pool vehicle is driving and has been sent again once.
bool WarmUp(HeadlessGame& game) {
  for (int frame = 0; frame < 100000; ++frame) {
    if (gv::core->carManager->stats.sent >= 2 * kPool) return true;
    game.engine().Step({});
  }
  return false;
}

void BusyBoardFrameOurs(benchmark::State& state) {
  HeadlessGame game(kBusyBoardID);
  if (!WarmUp(game)) return state.SkipWithError("the send chain stopped");
  const int sentBefore = gv::core->carManager->stats.sent;
  for (auto _ : state) game.engine().Step({});
  state.counters["sends"] = gv::core->carManager->stats.sent - sentBefore;
  if (gv::core->gameIsOver) state.SkipWithError("a vehicle crashed");
}
BENCHMARK(BusyBoardFrameOurs)->Name("BusyBoardFrame/ours");

// The pool's bodies as plain Box2D bodies: pose, velocity, drag, mass, the
// body shape and the near-miss sensor, each scaled as the vehicle is.
void AddPoolBodies(b2World& world) {
  for (const Car* car : gv::core->carManager->cars) {
    if (!car->gameObject().activeInHierarchy()) continue;
    const engine::Vec3 at = car->transform().position();
    const float scale = car->transform().localScale.x;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {at.x, at.y};
    def.angle = car->transform().rotation().DegreesZ() * b2_pi / 180;
    def.linearVelocity = {car->body->velocity().x, car->body->velocity().y};
    def.linearDamping = car->body->drag();
    def.fixedRotation = true;
    b2Body* body = world.CreateBody(&def);
    for (std::size_t i = 0; i < car->bodyShape->pathCount(); ++i) {
      const auto& path = car->bodyShape->GetPath(i);
      std::vector<b2Vec2> points;
      for (engine::Vec2 p : path) points.push_back({p.x * scale, p.y * scale});
      b2PolygonShape shape;
      shape.Set(points.data(), static_cast<int32>(points.size()));
      body->CreateFixture(&shape, 1);
    }
    b2PolygonShape sensor;
    sensor.SetAsBox(car->CloseCollider->size.x * scale / 2, car->CloseCollider->size.y * scale / 2);
    b2FixtureDef sensorDef;
    sensorDef.shape = &sensor;
    sensorDef.isSensor = true;
    body->CreateFixture(&sensorDef);
    b2MassData mass;
    body->GetMassData(&mass);
    mass.mass = car->body->mass();
    body->SetMassData(&mass);
  }
}

void BusyBoardFrameBaseline(benchmark::State& state) {
  HeadlessGame game(kBusyBoardID);
  if (!WarmUp(game)) return state.SkipWithError("the send chain stopped");
  b2World world({0, 0});
  AddPoolBodies(world);
  state.counters["bodies"] = world.GetBodyCount();
  for (auto _ : state)
    world.Step(1.0f / 60, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
}
BENCHMARK(BusyBoardFrameBaseline)->Name("BusyBoardFrame/baseline");

// Frames of a bot's run on a committed board, as --headless --autoplay runs them.
void AutoplayFrames(benchmark::State& state) {
  HeadlessGame game(kAutoplayBoardID);
  app::Autoplay bot;
  for (auto _ : state) {
    std::vector<engine::PointerEvent> taps;
    bot.Decide(game.engine().scene(), taps);
    game.engine().Step(taps);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["crashes"] = gv::core->carManager->stats.crashes;
}
BENCHMARK(AutoplayFrames)->Name("AutoplayRun/frames")->Iterations(7200);

}  // namespace
