#pragma once
// Which screen is on top: the one that draws the topmost thing a player can
// see. A screen is a popup's panel (a full-screen child of a canvas with
// things of its own on it) or else the canvas itself.
#include <string>

namespace engine {
class Scene;
}

namespace app {

// Empty when no canvas shows anything.
std::string TopScreen(const engine::Scene& scene);

}  // namespace app
