#pragma once
// Builds a checked board's scene objects: a root named "board_<id>" with the
// BoardBase, the ground when the map has a background colour, one child per
// layer and one grandchild per Tiled object. Board art sorts below everything
// at sortingOrder 0 and up (vehicles).
#include "traffic/board_file/tiled_map.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace board_builder {

inline constexpr int kArtSortingOrder = -100;  // layer i draws at kArtSortingOrder + i
inline constexpr int kGroundSortingOrder = kArtSortingOrder - 1;

// The map must have passed CheckBoardRules.
engine::GameObject& BuildBoard(const TiledMap& map, engine::Scene& scene, engine::GameObject* parent);

}  // namespace board_builder
