#pragma once
// What the bot does on its first play, as a first-time player follows the
// tutorial: once a panel's hand points at the vehicle, a moment later it taps
// that vehicle; the last panel's button is one of the screens' answers
// (autoplay_screens.h). The traffic is the tutorial's until it is over.
#include <vector>

#include "engine/input/pointer.h"

namespace engine {
class Scene;
}

namespace app {

class PressTargets;

class TutorialAnswers {
 public:
  // True while the tutorial runs, when the bot's own driving waits.
  bool Decide(const engine::Scene& scene, const PressTargets& targets, std::vector<engine::PointerEvent>& out);

 private:
  unsigned framesPointed_ = 0;  // how long the hand has pointed
};

}  // namespace app
