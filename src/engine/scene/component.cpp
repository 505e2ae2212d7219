/*
 * Reaches the transform and engine through the owning object, and passes delayed calls to the
 * engine's invoker under this component and the method's key.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

// gameObject_ is null until GameObject::Attach sets it, so this cannot be called from a
// constructor.
Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->scene().engine(); }

void Component::ScheduleInvoke(Invoker::Key key, std::string_view name, double seconds, Invoker::Call call) {
  Engine& e = engine();
  // Asked at time 12 for 0.5 seconds, the call is due at 12.5.
  e.invoker().Schedule(this, key, name, e.clock().time + seconds, e.clock().frameCount, std::move(call));
}

void Component::CancelInvoke(Invoker::Key key) { engine().invoker().Cancel(this, key); }

bool Component::IsInvoking(Invoker::Key key) const { return engine().invoker().IsPending(this, key); }

void Component::CancelAllInvokes() { engine().invoker().CancelAll(this); }

}  // namespace engine
