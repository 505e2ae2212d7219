#pragma once
// Moving hazards a test puts on its board, each a kinematic box like the
// ones the board files make, and the board's two danger arrows.
#include <string>

#include "engine/core/math.h"

class BoardBase;
class BoatMover;
class Spinner;
class TrainSpawn;

namespace traffic_test {

// Every hazard's box, in world units.
inline constexpr engine::Vec2 kHazardSize{3.0f, 0.46f};

TrainSpawn& AddTrain(BoardBase& board, engine::Vec2 at, const std::string& direction, float speedMod);
// With crashes, the boat also carries a CrashStatic.
BoatMover& AddBoat(BoardBase& board, engine::Vec2 at, const std::string& direction, bool crashes);
Spinner& AddSpinner(BoardBase& board, engine::Vec2 at);
// DangerArrow and DangerArrow2, both hidden, as boards have them.
void AddArrows(BoardBase& board);

}  // namespace traffic_test
