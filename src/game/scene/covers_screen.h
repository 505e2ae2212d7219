#pragma once
// The top layer over every screen: the black covers for cuts and fades, the
// cover that hides the scene until start-up is done, and the debug read-out.
namespace engine {
class Scene;
}
struct GameScreens;

void BuildCovers(engine::Scene& scene, GameScreens& screens);
