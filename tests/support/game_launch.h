#pragma once
// A fresh launch of the game in a test: process state reset, the save file in
// dataFolder, the loader scene on stage with the game scene behind it.
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "state/gv.h"
#include "game/new_game.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "persistence/save_data.h"

namespace testing_support {

inline std::unique_ptr<engine::Engine> LaunchGame(const std::filesystem::path& dataFolder,
                                                  engine::Engine::Options options = {}) {
  ResetForNewGame();
  DataManager::SetDataFolder(dataFolder);
  auto engine = std::make_unique<engine::Engine>(std::move(options));
  engine->scenes().Register(0, "Loader", BuildLoaderScene);
  engine->scenes().Register(1, "Game", [](engine::Scene& scene) { BuildGameScene(scene); });
  engine->scenes().LoadNow(0);
  return engine;
}

// A record on disk as an earlier launch would have left it; true when written.
inline bool SaveEarlierRecord(const std::filesystem::path& dataFolder, SaveData record) {
  pd::Bind(&record);
  DataManager::SetDataFolder(dataFolder);
  const bool saved = DataManager::Save();
  pd::Bind(nullptr);
  return saved;
}

// Steps until the controller has run its start-up; null if it never did.
inline Core* StepUntilTheGameStarts(engine::Engine& engine) {
  for (int frame = 0; frame < 120 && !gv::core; ++frame) engine.Step({});
  return gv::core;
}

}  // namespace testing_support
