#pragma once
// Scenes by build index, loaded in the background with an activation gate:
// the new scene is built into the wings over a few frames, reports progress
// 0.9 once it waits for activation, and replaces the scene on stage on the
// frame after activation is allowed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Scene;

struct SceneLoad {
  float progress = 0;                // 0.9 exactly: loaded, waiting for activation
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneLoader {
 public:
  using Builder = std::function<void(Scene&)>;
  void Register(int buildIndex, std::string name, Builder builder);
  bool Has(int buildIndex) const { return scenes_.count(buildIndex) > 0; }

  // Starts loading; the operation is shared with the caller, who may hold
  // back activation.
  std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
  // Builds `buildIndex` on stage at once (the first scene of a launch).
  void LoadNow(int buildIndex);

  // One frame of the pending load, run by the engine after the frame.
  void Advance();

  // A root object (with its children) that every later load moves into the
  // new scene instead of destroying it with the old one. A child is refused:
  // its parent would go.
  void KeepAcrossLoads(GameObject& root);

 private:
  friend class Engine;
  explicit SceneLoader(class Engine& engine) : engine_(engine) {}

  struct Entry {
    std::string name;
    Builder builder;
  };
  Engine& engine_;
  std::map<int, Entry> scenes_;
  std::shared_ptr<SceneLoad> pending_;
  int pendingIndex_ = -1;
  std::unique_ptr<Scene> wings_;
  int framesInWings_ = 0;
  // Serials too: an object destroyed since may have left its address to another.
  std::vector<std::pair<GameObject*, std::uint64_t>> kept_;

  // Moves the kept objects still on stage into the scene about to replace it.
  void CarryKept(Scene& next);
};

}  // namespace engine
