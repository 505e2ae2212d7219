#pragma once
// What the runner runs: it builds its scene in a fresh engine and hears of
// the application's pause, focus and quit.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

class Game {
 public:
  virtual ~Game() = default;
  virtual void Boot(engine::Engine& engine) = 0;
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnFocus(bool /*focus*/) {}
  virtual void OnQuit() {}
  // Adds the game's own fields to the run report.
  virtual void Report(nlohmann::json& /*out*/) const {}
};

}  // namespace app
