#pragma once
// What the bot answers on the screens between runs, as a keen player would:
// it takes the continue it is offered (a heart first, else a video), the
// video collect when there is one, says it enjoys the game, leaves the rating
// for later, follows the hint into the garage to make the guided purchase
// and plays on; a video it watches until its countdown ends, then
// closes it. It presses what it sees, through the player's pointer path,
// after a player's moment to take the screen in.
#include <vector>

#include "engine/input/pointer.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class PressTargets;

class ScreenAnswers {
 public:
  void Decide(const engine::Scene& scene, const PressTargets& targets,
              std::vector<engine::PointerEvent>& out);

 private:
  const engine::GameObject* about_ = nullptr;  // what it is about to press
  unsigned framesSeen_ = 0;                    // how long that has been there
};

}  // namespace app
