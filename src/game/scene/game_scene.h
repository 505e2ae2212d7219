#pragma once
// The two scenes of a launch: the loader (build index 0) and the game scene
// (build index 1) with the controller on the main camera and its screens.
namespace engine {
class Scene;
}
class Core;

void BuildLoaderScene(engine::Scene& scene);
// Returns the controller it placed on the main camera.
Core& BuildGameScene(engine::Scene& scene);
