#pragma once
// The loader scene's one component: loads the game scene in the background
// and lets it in once it is ready and the pictures it will draw are read.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace engine {
class Resources;
}

class LoadScreen : public engine::Component {
 public:
  void Start() override { AsynchronousLoad(1); }
  void Update() override;
  // Stepped routine, one step a frame (see Update).
  void AsynchronousLoad(int scene);
  void LoadScene();
  void LoadComplete() {}

  // The pictures the loaded scene will draw. When a renderer draws, they are
  // listed once the scene is built and read ahead while the loader waits to
  // let it in, so that its first frames decode none.
  std::function<std::vector<std::string>(const engine::Resources&)> pictures;

 private:
  // The wait before activation is 12 frames; the reading is spread over 10 of them.
  static constexpr std::size_t kReadingFrames = 10;
  void ReadPictures(std::size_t count);

  enum class Step { Idle, Announced, StartLoad, Waiting, Finished };
  std::shared_ptr<engine::SceneLoad> ao;
  Step step_ = Step::Idle;
  int scene_ = 1;
  std::vector<std::string> toRead_;
  std::size_t read_ = 0;
};
