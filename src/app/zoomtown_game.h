#pragma once
// The game as the runner runs it: the loader scene (or the consent pages'
// own scene) first, the game scene loaded behind it, the application's hooks
// handed to the controller.
#include <filesystem>
#include <optional>

#include "app/cli.h"
#include "app/game.h"
#include "app/run_log.h"

class Core;
namespace engine {
class Scene;
}

namespace app {

// How a run starts when the command line asks for more than a launch.
struct PlaySetup {
  std::optional<int> board;  // play this board instead of the level's
  std::optional<int> level;  // the saved progress moves to this level index first
  std::optional<int> ownedTypes;  // the saved garage owns vehicle types 0 to N-1 first
  // The toolkit's demo screen over the first-play opening, instead of play.
  bool demo = false;
  std::optional<bool> videoAvailable;  // over the setting rewardedVideoAvailable
};
PlaySetup SetupFrom(const Options& options);

class ZoomtownGame : public Game {
 public:
  explicit ZoomtownGame(std::filesystem::path dataDir, PlaySetup setup = {})
      : dataDir_(std::move(dataDir)), setup_(setup) {}
  void Boot(engine::Engine& engine) override;
  void OnPause(bool isPaused) override;
  void OnFocus(bool focus) override;
  void OnQuit() override;
  std::optional<std::set<std::string>> ButtonTypes() const override { return buttonTypes_; }
  void Report(nlohmann::json& out) const override;

 private:
  Core* core() const;
  static void ReportTraffic(const Core& c, nlohmann::json& out);
  // The types of the built scene's buttons and of the controller's commands.
  static std::set<std::string> TypesIn(const engine::Scene& scene);
  std::filesystem::path dataDir_;
  PlaySetup setup_;
  engine::Engine* engine_ = nullptr;
  int demoClicks_ = 0;
  RunLog runLog_;
  std::optional<std::set<std::string>> buttonTypes_;
  // The consent scene's, when the launch starts with it: its presses count too.
  std::set<std::string> firstSceneTypes_;
};

}  // namespace app
