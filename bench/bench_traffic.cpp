// One headless frame of a busy board (25 vehicles driving and scoring, the
// send chain running, a train crossing, cash texts floating, exhaust and
// scoring bursts playing) beside a bare Box2D world of the same bodies,
// rebuilt from the board and stepped alike; the frames per second of an
// autoplay run; and a bot's frame on the train board beside 25 bare
// lane-driven boxes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/dvr.h"
#include "state/gv.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "traffic/board_base.h"
#include "traffic/board_file/board_hazards.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/train_spawn.h"

#include "lane_boxes.h"

namespace {

constexpr int kBusyBoardID = 901;
constexpr int kAutoplayBoardID = 10;  // a plain crossing of the committed set
constexpr int kTrainBoardID = 36;  // the first committed board with a train crossing
constexpr int kAutoplayLevel = 0;
constexpr int kLanes = 5;
constexpr int kPool = CarManager::kPoolSize;
constexpr float kLaneStartY = -5;
constexpr float kGoalY = 0;
// Below the lane starts, out of reach of any vehicle: vehicles only drive up.
constexpr float kTrackY = -8;
// Past the first level, so crossings float cash texts. Its goal is the cap,
// 11240 points: the record owns only one-point vehicles (special ones score
// as the best owned) and, with no forced pairs, the chain sends at most one
// every 0.3 s, so even the warm-up's frame limit and the timed frames
// together stay far below it.
constexpr int kBusyLevel = 300;
// A fixed two minutes of play, not a probed count: the checks need a span in
// which the train passes, and the goal must stay out of reach.
constexpr int kTimedFrames = 7200;

// A train as a board file makes one: the object's picture, then its hazard
// parts (kinematic body, box, TrainSpawn, flash overlay). Board 36's first train.
void AddTrain(BoardBase& board) {
  engine::GameObject& root = board.gameObject();
  engine::Scene& scene = root.scene();
  const TiledTile tile{.sprite = "train", .width = 1400, .height = 92};
  TiledObject object;
  object.cls = "TrainSpawn";
  object.properties = {{.name = "direction", .text = "right"},
                       {.name = "speedMod", .type = TiledProperty::Type::Float, .number = 0.8, .text = {}}};
  engine::GameObject& node = scene.CreateObject("train", &root);
  node.transform().SetLocalPosition({0, kTrackY, 0});
  engine::Image& picture = node.AddComponent<engine::Image>();
  picture.sprite = tile.sprite;
  picture.raycastTarget = false;
  board_hazards::AddHazard(node, object, tile);
  // What its warning blinks.
  board.DangerArrow = &scene.CreateObject("DangerArrow", &root);
  board.DangerArrow->SetActive(false);
}

// Five lanes going up side by side, each scoring at the board's middle: the
// pool drives for ever and never crashes; the train runs below the lanes.
engine::GameObject& BuildBusyBoard(engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& root = scene.CreateObject("BusyBoard", parent);
  BoardBase& board = root.AddComponent<BoardBase>();
  board.boardID = kBusyBoardID;
  board.forceCollision = false;
  board.sendSpeedOverride = 1;  // past the ramp's knee after two sends: the chain sends fast
  for (int i = 0; i < kLanes; ++i) {
    engine::GameObject& marker = scene.CreateObject("lane", &root);
    const float x = -2.0f + static_cast<float>(i);
    marker.transform().SetLocalPosition({x, kLaneStartY, 0});
    CarSpawn& lane = marker.AddComponent<CarSpawn>();
    lane.direction = "up" + std::to_string(i);
    lane.velocityY = 1;
    lane.goalLine = &scene.CreateObject("goal", &root);
    lane.goalLine->transform().SetLocalPosition({x, kGoalY, 0});
    board.carSpawners.push_back(&lane);
    board.velocityModifiers.push_back(0);
  }
  AddTrain(board);
  return root;
}

// The game booted headless with a returning player on a level, in a folder of its own.
class HeadlessGame {
 public:
  HeadlessGame(int board, int level) {
    char pattern[] = "/tmp/zoomtown-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    gv::ResetForNewGame();
    DVR::Reset();
    DataManager::SetDataFolder(folder_);
    SaveData record;
    record.firstOpen = false;
    record.activeLevel = level;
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

TrainSpawn& Train() { return *gv::core->activeBoard->gameObject().GetComponentInChildren<TrainSpawn>(); }

// Live particles of every effect the vehicles carry.
std::size_t LiveParticles() {
  std::vector<engine::ParticleSystem*> effects;
  gv::core->carManager->board->GetComponentsInChildren(effects);
  std::size_t live = 0;
  for (const engine::ParticleSystem* effect : effects) live += effect->particles().size();
  return live;
}

void BusyBoardFrameOurs(benchmark::State& state) {
  HeadlessGame game(kBusyBoardID, kBusyLevel);
  if (!WarmUp(game)) return state.SkipWithError("the send chain stopped");
  const TrafficStats before = gv::core->carManager->stats;
  const int cashBefore = gv::cashCollectedThisLevel;
  const engine::Transform& train = Train().transform();
  float trainX = train.localPosition().x;
  int passes = 0;
  for (auto _ : state) {
    game.engine().Step({});
    // A pass ends with the jump back to the restart point.
    const float x = train.localPosition().x;
    passes += x < trainX;
    trainX = x;
  }
  const TrafficStats& after = gv::core->carManager->stats;
  state.counters["sends"] = after.sent - before.sent;
  state.counters["crossings"] = after.crossings - before.crossings;
  state.counters["cash"] = gv::cashCollectedThisLevel - cashBefore;  // each amount floated as a text
  state.counters["particles"] = static_cast<double>(LiveParticles());
  state.counters["trainPasses"] = passes;
  if (gv::core->gameIsOver) return state.SkipWithError("a vehicle crashed");
  if (gv::levelIsComplete) return state.SkipWithError("the level completed");
  if (after.crossings == before.crossings || gv::cashCollectedThisLevel == cashBefore ||
      gv::core->textSpamEntries.empty())
    return state.SkipWithError("nothing scored or floated");
  if (LiveParticles() == 0) return state.SkipWithError("no particles live");
  if (passes == 0) state.SkipWithError("the train never passed");
}
BENCHMARK(BusyBoardFrameOurs)->Name("BusyBoardFrame/ours")->Iterations(kTimedFrames);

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

// The train as a kinematic Box2D body: pose, velocity and its box.
void AddTrainBody(b2World& world) {
  const TrainSpawn& train = Train();
  const engine::Vec3 at = train.transform().position();
  const engine::Vec3 scale = train.transform().localScale;
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.position = {at.x, at.y};
  def.angle = train.transform().rotation().DegreesZ() * b2_pi / 180;
  def.linearVelocity = {train.body->velocity().x, train.body->velocity().y};
  b2PolygonShape box;
  const engine::Vec2 size = train.gameObject().GetComponent<engine::BoxCollider>()->size;
  box.SetAsBox(size.x * scale.x / 2, size.y * scale.y / 2);
  world.CreateBody(&def)->CreateFixture(&box, 1);
}

void BusyBoardFrameBaseline(benchmark::State& state) {
  HeadlessGame game(kBusyBoardID, kBusyLevel);
  if (!WarmUp(game)) return state.SkipWithError("the send chain stopped");
  b2World world({0, 0});
  AddPoolBodies(world);
  AddTrainBody(world);
  state.counters["bodies"] = world.GetBodyCount();
  for (auto _ : state)
    world.Step(1.0f / 60, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
}
BENCHMARK(BusyBoardFrameBaseline)->Name("BusyBoardFrame/baseline")->Iterations(kTimedFrames);

// Frames of a bot's run, as --headless --autoplay runs them at top speed.
// Each frame's game update is also timed alone, as the run report times it:
// the benchmarks on manual time count only that.
void BotFrames(benchmark::State& state, int board) {
  HeadlessGame game(board, kAutoplayLevel);
  app::Autoplay bot;
  for (auto _ : state) {
    std::vector<engine::PointerEvent> taps;
    bot.Decide(game.engine().scene(), taps);
    const auto start = std::chrono::steady_clock::now();
    game.engine().Step(taps);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["crossings"] = gv::core->carManager->stats.crossings;
  state.counters["crashes"] = gv::core->carManager->stats.crashes;
}

void AutoplayFrames(benchmark::State& state) { BotFrames(state, kAutoplayBoardID); }
BENCHMARK(AutoplayFrames)->Name("AutoplayRun/frames")->Iterations(kTimedFrames);

void AutoplayFrameOurs(benchmark::State& state) { BotFrames(state, kTrainBoardID); }
BENCHMARK(AutoplayFrameOurs)->Name("AutoplayFrame/ours")->Iterations(kTimedFrames)->UseManualTime();

void AutoplayFrameBaseline(benchmark::State& state) {
  lane_boxes::World world;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(AutoplayFrameBaseline)->Name("AutoplayFrame/baseline")->Iterations(kTimedFrames)->UseManualTime();

}  // namespace
