#pragma once
// What the runner runs: it builds its scene in a fresh engine and hears of
// the application's pause, focus and quit.
#include <optional>
#include <set>
#include <string>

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
  // The command types a press of a button may name, once the scene that has
  // the buttons is built; none before.
  virtual std::optional<std::set<std::string>> ButtonTypes() const { return std::nullopt; }
  // Adds the game's own fields to the run report.
  virtual void Report(nlohmann::json& /*out*/) const {}
};

}  // namespace app
