#pragma once
// Pointer input (mouse or touch) routed to UI: a press goes to the top-most
// active raycast target under it, and from there to the nearest handler at or
// above it. A click is a press and release on the same handler.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;
class Scene;

// Position in frame units: the screen canvas's, origin at the centre, y up.
struct PointerEvent {
  enum class Kind { Down, Up, Move };
  Kind kind;
  Vec2 position;
};

class PointerHandler : public Component {
 public:
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  // Drags go to the nearest handler at or above the pressed target that wants them.
  virtual bool WantsDrag() const { return false; }
  virtual void OnDrag(Vec2 /*delta*/) {}
};

class PointerRouter {
 public:
  // Delivers one event against the scene as it is now.
  void Dispatch(const Scene& scene, const PointerEvent& event);
  // The handler a press at position would reach, or null.
  PointerHandler* HandlerAt(const Scene& scene, Vec2 position) const;
  // Forgets a handler that is going away.
  void Forget(const GameObject& object);

 private:
  GameObject* pressed_ = nullptr;
  GameObject* dragged_ = nullptr;
  Vec2 last_;
};

}  // namespace engine
