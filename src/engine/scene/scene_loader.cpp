/*
 * Builds registered scenes and puts them on stage, either at once or in steps, one per Advance
 * call. A pending load is built in the first step, waits through the second, and is staged in a
 * later one when activation is allowed. Kept roots move over just before the swap, while the
 * current scene still owns them.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

void SceneLoader::Register(int buildIndex, std::string name, Builder builder) {
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(int buildIndex) {
  if (!Has(buildIndex)) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  // A new request replaces an unfinished one: the half-loaded scene is dropped and the earlier
  // handle is no longer updated.
  pending_ = std::make_shared<SceneLoad>();
  pendingIndex_ = buildIndex;
  wings_.reset();
  framesInWings_ = 0;
  return pending_;
}

void SceneLoader::LoadNow(int buildIndex) {
  const Entry& entry = scenes_.at(buildIndex);
  auto next = std::make_unique<Scene>(engine_, entry.name);
  CarryKept(*next);
  // Staged before it is built, so the builder already finds the kept objects in the scene; in
  // Advance they arrive after it has run.
  engine_.Stage(std::move(next));
  entry.builder(engine_.scene());
}

void SceneLoader::KeepAcrossLoads(GameObject& root) {
  if (root.parent()) throw std::invalid_argument("only a root object is kept across loads: " + root.name());
  kept_.emplace_back(&root, root.serial());
}

void SceneLoader::CarryKept(Scene& next) {
  Scene& current = engine_.scene();
  // The pointer may be stale, so it is only compared with the current roots before anything is
  // read through it.
  std::erase_if(kept_, [&](const auto& keep) {
    const auto& roots = current.roots();
    const bool onStage = std::find(roots.begin(), roots.end(), keep.first) != roots.end();
    return !onStage || keep.first->serial() != keep.second || keep.first->destroyed();
  });
  for (const auto& keep : kept_) next.Adopt(*keep.first);
}

void SceneLoader::Advance() {
  if (!pending_) return;
  const Entry& entry = scenes_.at(pendingIndex_);
  if (!wings_) {
    // Built off stage: its objects exist but nothing of it runs or draws yet.
    wings_ = std::make_unique<Scene>(engine_, entry.name);
    entry.builder(*wings_);
    pending_->progress = 0.5f;
    return;
  }
  if (++framesInWings_ == 1) {
    pending_->progress = 0.9f;
    return;
  }
  if (!pending_->allowSceneActivation) return;
  CarryKept(*wings_);
  engine_.Stage(std::move(wings_));
  pending_->progress = 1;
  pending_->isDone = true;
  pending_.reset();
}

}  // namespace engine
