#pragma once
// A fresh launch of the game in a test: process state reset, the save file in
// dataFolder, the loader scene on stage with the game scene behind it.
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "game/gv.h"
#include "game/new_game.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"

namespace testing_support {

inline std::unique_ptr<engine::Engine> LaunchGame(const std::filesystem::path& dataFolder) {
  ResetForNewGame();
  DataManager::SetDataFolder(dataFolder);
  auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{});
  engine->scenes().Register(0, "Loader", BuildLoaderScene);
  engine->scenes().Register(1, "Game", [](engine::Scene& scene) { BuildGameScene(scene); });
  engine->scenes().LoadNow(0);
  return engine;
}

// Steps until the controller has run its start-up; null if it never did.
inline Core* StepUntilTheGameStarts(engine::Engine& engine) {
  for (int frame = 0; frame < 120 && !gv::core; ++frame) engine.Step({});
  return gv::core;
}

}  // namespace testing_support
