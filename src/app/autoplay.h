#pragma once
// A bot that plays through the player's pointer path. It sees what a player
// sees: where the vehicles on screen are and how they move. It brakes the
// vehicle that would otherwise run into another or into a moving obstacle,
// and lets it go once its way is clear; what it braked is its own memory,
// not the game's. Between runs it answers the screens (autoplay_screens.h);
// on the first play it follows the tutorial (autoplay_tutorial.h).
#include <map>
#include <vector>

#include "app/autoplay_hazards.h"
#include "app/autoplay_screens.h"
#include "app/autoplay_tutorial.h"
#include "app/vehicle_box.h"
#include "engine/core/math.h"
#include "engine/input/pointer.h"

namespace engine {
class Scene;
}
class Car;

namespace app {

class Autoplay {
 public:
  // Presses (and releases) for this frame, in frame units.
  void Decide(const engine::Scene& scene, std::vector<engine::PointerEvent>& out);

 private:
  struct Seen {
    const Car* car;
    engine::Vec2 position, velocity;
    VehicleBox box;  // the ground its body covers now
  };
  static constexpr float kTouchMargin = 0.1f;  // room kept round each vehicle's body
  // The earliest time within the horizon at which the two, moving at va and
  // vb, would come within twice the margin of each other; a negative number when they would not.
  static float Conflict(const Seen& a, engine::Vec2 va, const Seen& b, engine::Vec2 vb, float horizon,
                        float margin = kTouchMargin);
  // Whether s, braked now, comes to rest clear of the other's way for as long as the bot looks ahead.
  static bool StopsClear(const Seen& s, const Seen& other);
  // Whether s, turned now, would meet an obstacle; or would meet neither one nor another vehicle.
  bool TurnMeetsObstacle(const Seen& s) const;
  bool TurnIsClear(const Seen& s, const std::vector<Seen>& seen) const;
  static void Press(engine::Vec2 at, std::vector<engine::PointerEvent>& out);
  struct Braked {
    engine::Vec2 velocity;  // what it had when the bot braked it
    unsigned frame;
  };
  std::map<const Car*, Braked> braked_;
  // Vehicles a tap did not stop (they get a push or turn instead), with the
  // velocity they had when tapped.
  std::map<const Car*, engine::Vec2> unstoppable_;
  // Vehicles the bot let go that are still gathering speed, with the velocity they had when braked.
  std::map<const Car*, engine::Vec2> releasing_;
  // Frame of the bot's last tap on a vehicle, so a tap takes effect before the next.
  std::map<const Car*, unsigned> lastTap_;
  unsigned frame_ = 0;
  HazardView hazards_;
  ScreenAnswers screens_;
  TutorialAnswers tutorial_;
};

}  // namespace app
