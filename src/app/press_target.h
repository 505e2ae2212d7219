#pragma once
// Where a player's press would reach a thing on screen: at the centre of its
// rectangle, in reference pixels as --tap takes them, when that point is on
// the screen and the engine's own hit test there finds the thing's handler
// (so it is shown, a raycast target and covered by nothing above it).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/scene/draw_list.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class BaseButton;

namespace app {

// Reference pixels (x right, y down from the top-left corner) to frame units and back.
engine::Vec2 FramePoint(engine::Vec2 pixels);
engine::Vec2 PixelPoint(engine::Vec2 frame);

class PressTargets {
 public:
  PressTargets(const engine::Scene& scene, const engine::PointerRouter& router);
  // In pixels; none when a press there would not reach the object's own handler.
  std::optional<engine::Vec2> PressPoint(const engine::GameObject& object) const;
  struct Found {
    const BaseButton* button;
    engine::Vec2 pixels;  // where to press it
  };
  // The first button of the type (and id) that a press reaches, in hierarchy order.
  std::optional<Found> Button(std::string_view type, std::optional<int> id = std::nullopt) const;

 private:
  const engine::Scene& scene_;
  const engine::PointerRouter& router_;
  std::vector<BaseButton*> buttons_;              // of active objects
  mutable std::optional<engine::DrawList> list_;  // built on the first look
};

// A press and release at that pixel point, in the frame's events.
void PressAt(engine::Vec2 pixels, std::vector<engine::PointerEvent>& out);

}  // namespace app
