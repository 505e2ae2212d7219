#pragma once
// The loader scene's one component: loads the game scene in the background
// and lets it in once it is ready.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

class LoadScreen : public engine::Component {
 public:
  void Start() override { AsynchronousLoad(1); }
  void Update() override;
  // Stepped routine, one step a frame (see Update).
  void AsynchronousLoad(int scene);
  void LoadScene();
  void LoadComplete() {}

 private:
  enum class Step { Idle, Announced, StartLoad, Waiting, Finished };
  std::shared_ptr<engine::SceneLoad> ao;
  Step step_ = Step::Idle;
  int scene_ = 1;
};
