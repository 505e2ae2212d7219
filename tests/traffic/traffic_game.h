#pragma once
// The whole game booted headless on a board laid out by the test, with a
// returning player's record and a fixed seed. Every send of the chain is
// recorded as it happens, so tests can read lanes, speeds and pauses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "persistence/save_data.h"
#include "support/temp_folder.h"

class BoardBase;
class Car;
class CarManager;
class CarSpawn;
class Core;

namespace traffic_test {

// The id the test board is registered under.
inline constexpr int kTestBoardID = 900;

struct LaneSpec {
  std::string direction;
  engine::Vec2 start;     // world units
  engine::Vec2 velocity;  // the lane's travel vector
  engine::Vec2 goal;      // where the goal line sits
  float modifier = 0;
  float degrees = 0;      // the marker's rotation, a vehicle's heading
};

struct BoardSpec {
  bool forceCollision = false;
  float sendSpeedOverride = -1;
  std::vector<LaneSpec> lanes;
  // Anything else the case needs: lane kinds, pair partners, hazards.
  std::function<void(BoardBase&)> finish;
};

// One lane going up at x, a long way from any other.
LaneSpec UpLane(float x, const std::string& name = "up");

// A board of three parallel lanes going up: nothing ever crosses.
BoardSpec ParallelBoard();

// How the game is started: the saved record, the remote tuning and whether
// the last run was lost.
struct StartOptions {
  std::function<void(SaveData&)> record;
  std::int64_t levelOneClose = 0;
  std::int64_t gameEasierOnLoss = 0;
  std::int64_t crashLessOnLoss = 0;
  bool didLose = false;
  // Not the first level, whose close calls are scripted, and one whose goal
  // (11240 points) no test reaches: a full meter ends the sends.
  int activeLevel = 300;
};

struct Send {
  double time;
  Car* car;
  CarSpawn* lane;
  float speed;      // the vehicle's speed as sent, in units of its lane vector
  float rampAfter;  // speedIncrementer once the send is done
  engine::Vec2 at;  // where it starts
};

class TrafficGame : public ::testing::Test {
 protected:
  void TearDown() override;

  // Boots on the board and runs the game scene's first frame, which sends
  // the first vehicle.
  void Start(const BoardSpec& board, const StartOptions& options = {});
  void Step(int frames = 1, const std::vector<engine::PointerEvent>& input = {});
  void RunFor(double seconds);
  // Steps until done() or the time is up; false if the time ran out.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);
  // Steps until the chain has sent `count` vehicles in all.
  void RunUntilSent(std::size_t count, double maxSeconds = 120);
  double Now() const;

  Core& core() const;
  CarManager& manager() const;
  BoardBase& board() const;
  CarSpawn& lane(std::size_t index) const;

  // A press and release over the vehicle, as a finger would.
  void Tap(const Car& car);
  // Stops the chain and hides the pool, for cases that place vehicles themselves.
  void StopTraffic();
  // Puts a pool vehicle on a lane as a send would, with no other effect.
  Car& Place(std::size_t poolIndex, CarSpawn& onLane, float speed);

  std::vector<Send> sends;

 private:
  void RecordSends();

  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace traffic_test
