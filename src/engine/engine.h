#pragma once
// One running game: its clock, invocations, random source, resources, input
// and the scene on stage. Every frame runs in this order:
//   input → physics → Update hooks → due invocations → tweens → deferred destroys
//   → a background scene load's next step
// Rendering is the backend's business, after the frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/input/wheel.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/time/invoker.h"
#include "engine/tween/tween_engine.h"

namespace engine {

class Engine {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path assets = Resources::DefaultRoot();
    std::size_t tweenCapacity = 1600;  // simultaneous tweens; more are refused
  };
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the game's static helpers reach; the latest one alive.
  static Engine& Current();
  static bool HasCurrent();

  Clock& clock() { return clock_; }
  Invoker& invoker() { return invoker_; }
  Random& random() { return random_; }
  // Looks only: effects draw from their own stream, so a particle more or
  // less never changes the play of a seeded run.
  Random& effectsRandom() { return effectsRandom_; }
  Resources& resources() { return resources_; }
  Audio& audio() { return audio_; }
  PointerRouter& pointer() { return pointer_; }
  KeyRouter& keys() { return keys_; }
  WheelRouter& wheel() { return wheel_; }
  Scene& scene() { return *scene_; }
  // Puts a new, empty scene on stage; the old one is destroyed.
  Scene& ReplaceScene(std::string name);
  // Puts a built scene on stage in place of the old one.
  void Stage(std::unique_ptr<Scene> scene);
  SceneLoader& scenes() { return loader_; }
  TweenEngine& tweens() { return tweens_; }
  Physics& physics() { return physicsWorld_; }
  // The player asked for less motion: celebration effects stay unplayed, and
  // the game leaves out its shakes and pulses.
  bool reducedMotion = false;

  // Runs one frame of game logic with the pointer events, key presses and wheel turns of that frame.
  void Step(const std::vector<PointerEvent>& input, const std::vector<Key>& pressed = {},
            const std::vector<float>& turned = {});

  // Systems that step with the frame, in the slot of the frame order they name.
  using System = std::function<void(double deltaTime)>;
  enum class Slot { Physics, Tweens };
  void AddSystem(Slot slot, System system);
  // Told of every component and object that goes, so owners end what they started.
  using DestroyListener = std::function<void(GameObject&)>;
  void AddDestroyListener(DestroyListener listener);

  // Unique among all engines of the process, also after one is gone.
  std::uint64_t id() const { return id_; }
  std::uint64_t NextSerial() { return nextSerial_++; }
  void ComponentDestroyed(Component& component);
  void ObjectDestroyed(GameObject& object);

 private:
  Clock clock_;
  Invoker invoker_;
  Random random_;
  Random effectsRandom_;
  Resources resources_;
  Audio audio_{resources_};  // outlives the scenes, whose sources it serves
  PointerRouter pointer_;
  KeyRouter keys_;
  WheelRouter wheel_;
  TweenEngine tweens_;
  Physics physicsWorld_{*this};  // outlives the scenes, whose bodies it holds
  std::vector<System> physics_, tweenSystems_;
  std::vector<DestroyListener> destroyListeners_;
  std::uint64_t nextSerial_ = 0;
  static inline std::uint64_t engines_ = 0;
  const std::uint64_t id_ = ++engines_;
  std::unique_ptr<Scene> scene_;
  SceneLoader loader_{*this};
  Engine* previous_;
};

}  // namespace engine
