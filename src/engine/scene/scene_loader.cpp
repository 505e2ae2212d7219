#include "engine/scene/scene_loader.h"

#include <stdexcept>

#include "engine/engine.h"

namespace engine {

void SceneLoader::Register(int buildIndex, std::string name, Builder builder) {
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(int buildIndex) {
  if (!Has(buildIndex)) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  pending_ = std::make_shared<SceneLoad>();
  pendingIndex_ = buildIndex;
  wings_.reset();
  framesInWings_ = 0;
  return pending_;
}

void SceneLoader::LoadNow(int buildIndex) {
  const Entry& entry = scenes_.at(buildIndex);
  entry.builder(engine_.ReplaceScene(entry.name));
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
  engine_.Stage(std::move(wings_));
  pending_->progress = 1;
  pending_->isDone = true;
  pending_.reset();
}

}  // namespace engine
