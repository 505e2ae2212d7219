#pragma once
// The two scenes of a launch: the loader (build index 0) and the game scene
// (build index 1) with the controller on the main camera and its screens.
#include <string_view>

#include "traffic/car_manager.h"

namespace engine {
class Scene;
}
class Core;

namespace game_scene {
inline constexpr std::string_view kMainCamera = "Main Camera";
// The vehicles' parent.
inline constexpr std::string_view kGameBoard = CarManager::kBoardObject;
// Every root that is looked up by name.
inline constexpr std::string_view kLookedUp[] = {kMainCamera, kGameBoard};
}  // namespace game_scene

void BuildLoaderScene(engine::Scene& scene);
// Returns the controller it placed on the main camera.
Core& BuildGameScene(engine::Scene& scene);
