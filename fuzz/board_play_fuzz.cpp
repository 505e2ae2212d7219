// A board from fuzzed bytes that passes the board rules, played by the bot
// through the whole game for a few hundred frames, as `--board` would play it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay.h"
#include "board_check.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "fuzz_support.h"
#include "game/core/core.h"
#include "game/new_game.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "support/game_launch.h"
#include "traffic/board_file/board_builder.h"
#include "traffic/car_manager.h"

namespace {

constexpr int kFramesOfPlay = 300;  // 5 s at 60 frames a second

void RegisterBoard(engine::Engine& engine, const TiledMap& map, const std::string& name) {
  engine.resources().RegisterTemplate(
      name, [map](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return board_builder::BuildBoard(map, scene, parent);
      });
}

// The game on a player's second launch, the fuzzed board in place of the level's.
void Play(const TiledMap& map, int id) {
  const std::filesystem::path data = fuzz::Scratch() / "data";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  SaveData returning;
  returning.firstOpen = false;
  fuzz::Require(testing_support::SaveEarlierRecord(data, returning), "the earlier record is saved");

  ResetForNewGame();
  DataManager::SetDataFolder(data);
  auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{});
  engine->scenes().Register(0, "Loader", BuildLoaderScene);
  engine->scenes().Register(1, "Game", [&map, id](engine::Scene& scene) {
    Core& core = BuildGameScene(scene);
    // After the asset boards, so a fuzzed board of an existing id replaces that one.
    RegisterBoard(scene.engine(), map, "board_" + std::to_string(id));
    core.carManager->boardOverride = id;
  });
  engine->scenes().LoadNow(0);
  fuzz::Require(testing_support::StepUntilTheGameStarts(*engine) != nullptr, "the game starts on the board");

  app::Autoplay bot;
  for (int frame = 0; frame < kFramesOfPlay; ++frame) {
    std::vector<engine::PointerEvent> presses;
    bot.Decide(engine->scene(), presses);
    engine->Step(presses);
  }
  engine.reset();
  pd::Bind(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  static const engine::Resources resources(engine::Resources::DefaultRoot());
  const BoardCheck check = fuzz::CheckBoard(text, resources, false);
  if (!check.map) return 0;
  Play(*check.map, static_cast<int>(board_schema::NumberOr(check.map->properties, "boardID", 0)));
  return 0;
}
