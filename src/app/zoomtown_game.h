#pragma once
// The game as the runner runs it: the loader scene first, the game scene
// loaded behind it, the application's hooks handed to the controller.
#include <filesystem>

#include "app/game.h"

class Core;

namespace app {

class ZoomtownGame : public Game {
 public:
  explicit ZoomtownGame(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
  void Boot(engine::Engine& engine) override;
  void OnPause(bool isPaused) override;
  void OnFocus(bool focus) override;
  void OnQuit() override;
  void Report(nlohmann::json& out) const override;

 private:
  Core* core() const;
  std::filesystem::path dataDir_;
  engine::Engine* engine_ = nullptr;
  int demoClicks_ = 0;
};

}  // namespace app
