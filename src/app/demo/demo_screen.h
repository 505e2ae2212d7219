#pragma once
// The toolkit's show-room, shown over the game scene until the board and the
// game's own screens take its place.
namespace engine {
class Scene;
}

namespace app {

// Builds the demo canvas and its controller into scene; clicks counts the
// presses its buttons report.
void BuildDemoScreen(engine::Scene& scene, int& clicks);

}  // namespace app
