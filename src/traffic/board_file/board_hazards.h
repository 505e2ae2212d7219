#pragma once
// The hazards of a board file. Moving ones (TrainSpawn, BoatMover, Spinner):
// a kinematic body whose box is the object's picture, its component with the
// object's properties, and a CrashStatic when the object names a CrashType.
// Static ones (CrashStatic): a box that is the picture (a hole's the middle of
// it), solid or a trigger.
#include "traffic/board_file/tiled_map.h"

namespace engine {
class GameObject;
}

namespace board_hazards {

inline constexpr float kHoleMouth = 0.5f;  // of the picture's width and height

// node already carries the object's picture (tile).
void AddHazard(engine::GameObject& node, const TiledObject& object, const TiledTile& tile);
void AddStaticHazard(engine::GameObject& node, const TiledObject& object, const TiledTile& tile);

}  // namespace board_hazards
