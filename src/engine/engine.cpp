/*
 * Drives one game: the constructor registers physics, tweens and sound as systems and opens a
 * scene, and Step then runs input, systems, updates and deferred work against one clock. Engines
 * stack through a file-level pointer, each remembering the one before it, so they must be
 * destroyed in reverse order of creation.
 */
#include "engine/engine.h"

#include <cassert>

namespace engine {
namespace {
Engine* current = nullptr;
}

// The complemented seed starts the effects on a stream of their own: seed 1 gives them
// 0xFFFFFFFFFFFFFFFE.
Engine::Engine(Options options)
    : random_(options.seed),
      effectsRandom_(~options.seed),
      resources_(std::move(options.assets)),
      tweens_(options.tweenCapacity),
      previous_(current) {
  AddSystem(Slot::Physics, [this](double deltaTime) { physicsWorld_.Step(deltaTime); });
  AddSystem(Slot::Tweens, [this](double deltaTime) { tweens_.Step(deltaTime); });
  AddSystem(Slot::Tweens, [this](double) { audio_.Step(Clock::kStep); });  // sound ignores the time scale
  AddDestroyListener([this](GameObject& object) { tweens_.KillAll(object, false); });
  scene_ = std::make_unique<Scene>(*this, "main");
  current = this;
}

Engine::~Engine() {
  // The scene goes while the members and Current() still stand, so reports of its destroyed
  // objects find the invoker, the pointer router and the listeners.
  scene_.reset();
  current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Scene& Engine::ReplaceScene(std::string name) {
  Stage(std::make_unique<Scene>(*this, std::move(name)));
  return *scene_;
}

void Engine::Stage(std::unique_ptr<Scene> scene) {
  // Ends the old scene before the new one is installed; a move assignment alone would delete it
  // afterwards.
  scene_.reset();
  scene_ = std::move(scene);
}

void Engine::AddSystem(Slot slot, System system) {
  (slot == Slot::Physics ? physics_ : tweenSystems_).push_back(std::move(system));
}

void Engine::AddDestroyListener(DestroyListener listener) { destroyListeners_.push_back(std::move(listener)); }

void Engine::Step(const std::vector<PointerEvent>& input, const std::vector<Key>& pressed,
                  const std::vector<float>& turned) {
  clock_.Advance();
  Scene& scene = *scene_;
  scene.BeginWalk();
  for (const PointerEvent& event : input) pointer_.Dispatch(scene, event);
  for (const Key key : pressed) keys_.Dispatch(key);
  for (const float notches : turned) wheel_.Dispatch(notches);
  for (auto& system : physics_) system(clock_.deltaTime);
  scene.Update();
  invoker_.RunDue(clock_.time, clock_.frameCount);
  for (auto& system : tweenSystems_) system(clock_.deltaTime);
  scene.EndWalk();
  loader_.Advance();
}

void Engine::ComponentDestroyed(Component& component) { invoker_.CancelAll(&component); }

void Engine::ObjectDestroyed(GameObject& object) {
  pointer_.Forget(object);
  for (auto& listener : destroyListeners_) listener(object);
}

}  // namespace engine
