#pragma once
// The pieces the screen builders share: a screen's canvas, full-screen covers
// and panels, and a button on a panel.
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class BaseObj;
class BaseButton;

// A root canvas the size of the reference screen.
engine::GameObject& ScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder);

// A full-screen picture in one flat colour.
struct CoverValues {
  const char* name;
  const char* colour;
  double alpha;
};
BaseObj& Cover(engine::GameObject& parent, const CoverValues& values);

// A popup's background over the whole screen.
engine::GameObject& Panel(engine::GameObject& canvas, const char* name);

// A button on a panel's centre line; y in units from the panel's centre.
struct ButtonValues {
  std::string_view name;
  const char* type;
  double y;
};
BaseButton& ChildButton(engine::GameObject& parent, const ButtonValues& values);
