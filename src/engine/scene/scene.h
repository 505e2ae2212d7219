#pragma once
// The tree of scene objects of one scene, and the per-frame walk over their
// components. Destroying an object while the scene is walked is deferred until
// the walk ends; components added during a walk first run next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }

  // A new active object at the world origin, under parent (a root without one).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its children: now, or after the current walk.
  void Destroy(GameObject& object);
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Takes a root of another scene with everything under it, as it is: started
  // components stay started. How an object is kept across a scene load.
  void Adopt(GameObject& root);
  // Root by name, or a path "root/child/...".
  GameObject* Find(std::string_view path) const;
  std::size_t objectCount() const { return objects_.size(); }
  // Changes whenever an object moves to another parent, so what was found by
  // walking up the parents can be kept until then.
  unsigned reparentings() const { return reparentings_; }

  // Update hooks of every enabled component of active objects, in the order
  // the components were created (Start first, once).
  void Update();
  // While a walk is open, Destroy is deferred; closing the last one applies it.
  // The engine keeps one open for a whole frame, so no hook, invocation or
  // tween callback ever frees an object under another's feet.
  void BeginWalk() { ++walking_; }
  void EndWalk();
  bool walking() const { return walking_ > 0; }

 private:
  friend class GameObject;
  void Register(Component& component);
  void AddRoot(GameObject& object) { roots_.push_back(&object); }
  void RemoveRoot(GameObject& object);
  void DestroyNow(GameObject& object);
  // Moves one object's ownership and frame slots here; its children stay to the caller.
  void TakeOne(Scene& from, GameObject& object);
  void FlushDestroyed();
  void Own(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  // Empties the component's frame slot; the walk passes it until the slots close up.
  void ClearSlot(Component& component);
  void EraseEmptySlots();
  void ListLiveSlots();

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  // The components that take frames, in creation order; null where one has gone or needs no more frames.
  std::vector<Component*> updateOrder_;
  std::size_t emptySlots_ = 0;
  // The slots whose objects were live when the count of changes was liveSlotsAt_ (0: not yet listed), in
  // order: a frame with no change to the tree passes hidden objects without reading them.
  std::vector<std::size_t> liveSlots_;
  std::uint64_t liveSlotsAt_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  // Serials of the objects destroyed while a flush runs: a pending object
  // among them went with a parent or by a hook.
  std::vector<std::uint64_t> flushedAway_;
  int flushing_ = 0;
  int walking_ = 0;
  unsigned reparentings_ = 0;
  // Changes whenever an object is activated, deactivated, destroyed or moved:
  // whether an object is live holds until then. Never 0, which marks a list as stale.
  std::uint64_t liveChanges_ = 1;
};

}  // namespace engine
