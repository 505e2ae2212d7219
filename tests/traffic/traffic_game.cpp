/*
 * Boots the loader and game scenes on a board generated from a spec, steps them frame by frame and
 * logs each vehicle the manager sends. Start prepares the tuning file and the save, builds the
 * engine, registers the board template and both scenes, then steps until gv::core appears. From
 * then on frames go through Step, which calls RecordSends after each one; RunFor, RunUntil and
 * RunUntilSent are built on it. The accessors read through gv::core, so they need a Start that
 * succeeded.
 */
#include "traffic/traffic_game.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/dvr.h"
#include "state/gv.h"
#include "game/new_game.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_variables.h"
#include "support/text_file.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"

namespace traffic_test {
namespace {

constexpr std::uint64_t kSeed = 7;

engine::GameObject& Marker(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Vec2 at) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  object.transform().SetLocalPosition({at.x, at.y, 0});
  return object;
}

// Both markers of a lane are children of the root, so the rotation given to the lane marker does
// not swing its goal line around.
engine::GameObject& BuildBoard(const BoardSpec& spec, engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& root = scene.CreateObject("TestBoard", parent);
  BoardBase& board = root.AddComponent<BoardBase>();
  board.boardID = kTestBoardID;
  board.forceCollision = spec.forceCollision;
  board.sendSpeedOverride = spec.sendSpeedOverride;
  for (const LaneSpec& lane : spec.lanes) {
    engine::GameObject& marker = Marker(scene, root, "lane_" + lane.direction, lane.start);
    marker.transform().localRotation = engine::Quat::FromDegreesZ(lane.degrees);
    CarSpawn& spawn = marker.AddComponent<CarSpawn>();
    spawn.direction = lane.direction;
    spawn.velocityX = lane.velocity.x;
    spawn.velocityY = lane.velocity.y;
    spawn.goalLine = &Marker(scene, root, "goal_" + lane.direction, lane.goal);
    board.carSpawners.push_back(&spawn);
    // Stays index-aligned with carSpawners: one modifier per lane, in the order of spec.lanes.
    board.velocityModifiers.push_back(lane.modifier);
  }
  // Runs once all lanes exist, so it can pair them by index or override what was set above.
  if (spec.finish) spec.finish(board);
  return root;
}

float Length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

LaneSpec UpLane(float x, const std::string& name) {
  return {name, {x, -6}, {0, 1}, {x, 0}};
}

BoardSpec ParallelBoard() {
  BoardSpec spec;
  spec.lanes = {UpLane(-2, "up"), UpLane(0, "up2"), UpLane(2, "upRight")};
  return spec;
}

void TrafficGame::TearDown() {
  // The engine goes first, so scenes being destroyed do not outlive the binding they may read.
  engine_.reset();
  pd::Bind(nullptr);
}

void TrafficGame::Start(const BoardSpec& board, const StartOptions& options) {
  ResetForNewGame();
  // Set after the reset, which therefore cannot overwrite it.
  gv::didLose = options.didLose;
  const auto tuning = data_.path() / "tuning.json";
  testing_support::WriteText(tuning, nlohmann::json{{"I_LEVEL_ONE_CLOSE", options.levelOneClose},
                                   {"I_GAME_EASIER_ON_LOSS", options.gameEasierOnLoss},
                                   {"I_CRASH_LESS_ON_LOSS", options.crashLessOnLoss}}
                        .dump());
  platform::remote_variables::UseFile(tuning);
  DataManager::SetDataFolder(data_.path());
  SaveData saved;
  saved.firstOpen = false;
  saved.activeLevel = options.activeLevel;
  // Runs after the defaults, so a test can override firstOpen and activeLevel too.
  if (options.record) options.record(saved);
  // The record is a local, so it is bound just for the save and unbound before it goes out of
  // scope.
  pd::Bind(&saved);
  ASSERT_TRUE(DataManager::Save());
  pd::Bind(nullptr);

  engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{.seed = kSeed});
  // The template captures the spec by value, because it is called after the caller's board may be
  // gone.
  engine_->resources().RegisterTemplate("board_" + std::to_string(kTestBoardID),
                                        [board](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
                                          return BuildBoard(board, scene, parent);
                                        });
  engine_->scenes().Register(0, "Loader", BuildLoaderScene);
  engine_->scenes().Register(1, "Game", [](engine::Scene& scene) {
    BuildGameScene(scene).carManager->boardOverride = kTestBoardID;
  });
  engine_->scenes().LoadNow(0);
  // These frames are not recorded one by one; the RecordSends call below picks up the send already
  // made.
  for (int frame = 0; frame < 120 && !gv::core; ++frame) engine_->Step({});
  ASSERT_NE(gv::core, nullptr) << "the game scene never started";
  RecordSends();
}

void TrafficGame::Step(int frames, const std::vector<engine::PointerEvent>& input) {
  for (int i = 0; i < frames; ++i) {
    // Only the first frame gets the input, otherwise a tap would repeat on every frame.
    engine_->Step(i == 0 ? input : std::vector<engine::PointerEvent>{});
    RecordSends();
  }
}

// Compares the manager's running count with the log. With 3 sends logged, a count of 4 adds one
// entry and a count of 5 fails, since the details of the earlier send could no longer be read.
void TrafficGame::RecordSends() {
  CarManager& dispatcher = manager();
  const auto sent = static_cast<std::size_t>(dispatcher.stats.sent);
  ASSERT_LE(sent, sends.size() + 1) << "two sends in one frame";
  if (sent == sends.size()) return;
  const std::size_t pool = dispatcher.cars.size();
  // carLoc is the slot after the last one used. Adding the pool size first avoids unsigned
  // underflow: with 20 cars and carLoc 0, (0 + 20 - 1) % 20 gives slot 19.
  Car* car = dispatcher.cars[(static_cast<std::size_t>(dispatcher.carLoc) + pool - 1) % pool];
  const engine::Vec2 travel{car->spawnData->velocityX, car->spawnData->velocityY};
  // Dividing by the lane vector's length leaves a multiplier: a saved velocity of {0, 2.5} on a
  // {0, 1} lane logs 2.5. The lane velocity must not be zero.
  sends.push_back({Now(), car, car->spawnData, Length(car->savedVelocity) / Length(travel),
                   dispatcher.speedIncrementer, {car->savedX, car->savedY}});
}

void TrafficGame::RunFor(double seconds) {
  // The loop's 1e-9 slack keeps rounding in the clock from costing an extra frame.
  const double end = Now() + seconds;
  while (Now() < end - 1e-9) Step();
}

bool TrafficGame::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = Now() + maxSeconds;
  // done() is tested before the time, so a condition that comes true on the last frame still
  // counts.
  while (!done()) {
    if (Now() >= end) return false;
    Step();
  }
  return true;
}

void TrafficGame::RunUntilSent(std::size_t count, double maxSeconds) {
  ASSERT_TRUE(RunUntil([&] { return sends.size() >= count; }, maxSeconds))
      << "only " << sends.size() << " of " << count << " vehicles were sent";
}

double TrafficGame::Now() const { return engine_->clock().time; }

Core& TrafficGame::core() const { return *gv::core; }
CarManager& TrafficGame::manager() const { return *gv::core->carManager; }
BoardBase& TrafficGame::board() const { return *gv::core->activeBoard; }
CarSpawn& TrafficGame::lane(std::size_t index) const { return *board().carSpawners.at(index); }

void TrafficGame::Tap(const Car& car) {
  const engine::Vec3 at = car.transform().position();
  const engine::Vec3 camera = engine_->scene().Find("Main Camera")->transform().position();
  // Pointer positions are world units relative to the camera. Press and release share one frame,
  // so the vehicle cannot drive away between them.
  const engine::Vec2 screen{at.x - camera.x, at.y - camera.y};
  Step(1, {{engine::PointerEvent::Kind::Down, screen}, {engine::PointerEvent::Kind::Up, screen}});
}

void TrafficGame::StopTraffic() {
  // Clearing the cars alone would not be enough, as an invoke already scheduled would still fire
  // on a later frame.
  manager().CancelInvoke<&CarManager::SendCar>();
  manager().CancelInvoke<&CarManager::AllowCollisionTrigger>();
  manager().ClearCars();
}

// Sets the car up directly instead of going through SendCar. The pool index is handed to BeginCar
// as well, and an index outside the pool throws.
Car& TrafficGame::Place(std::size_t poolIndex, CarSpawn& onLane, float speed) {
  Car& car = *manager().cars.at(poolIndex);
  engine::GameObject& object = car.gameObject();
  object.SetActive(true);
  object.SetParent(manager().board, true);
  object.transform().localScale = {CarManager::kVehicleScale, CarManager::kVehicleScale, CarManager::kVehicleScale};
  car.SetRandomCar(0);
  car.BeginCar(static_cast<int>(poolIndex), &onLane, speed);
  return car;
}

}  // namespace traffic_test
