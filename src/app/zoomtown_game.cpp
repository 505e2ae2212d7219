#include "app/zoomtown_game.h"

#include "app/demo/demo_screen.h"
#include "engine/engine.h"
#include "game/core/core.h"
#include "game/dvr.h"
#include "game/gv.h"
#include "game/settings_switches.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"

namespace app {

void ZoomtownGame::Boot(engine::Engine& engine) {
  engine_ = &engine;
  gv::ResetForNewGame();
  DVR::Reset();
  DataManager::SetDataFolder(dataDir_);
  const auto dataFolder = DataManager::DataFolder();
  ApplySettings(platform::LoadSettings(engine.resources().root(), dataFolder ? *dataFolder : ""));
  engine.scenes().Register(0, "Loader", BuildLoaderScene);
  engine.scenes().Register(1, "Game", [this](engine::Scene& scene) {
    BuildGameScene(scene);
    BuildDemoScreen(scene, demoClicks_);
  });
  engine.scenes().LoadNow(0);
}

Core* ZoomtownGame::core() const { return gv::core; }

void ZoomtownGame::OnPause(bool isPaused) {
  if (Core* c = core()) c->OnApplicationPause(isPaused);
}

void ZoomtownGame::OnFocus(bool focus) {
  if (Core* c = core()) c->OnApplicationFocus(focus);
}

void ZoomtownGame::OnQuit() {
  if (Core* c = core()) c->OnApplicationQuit();
}

void ZoomtownGame::Report(nlohmann::json& out) const {
  out["scene"] = engine_->scene().name();
  const auto savePath = DataManager::SaveFilePath();
  out["savePath"] = savePath ? savePath->string() : "";
  out["demoClicks"] = demoClicks_;
  if (const Core* c = core()) {
    out["saveRecord"] = OutcomeName(c->loadOutcome.kind);
    out["tutorialState"] = c->tutorialState;
    out["language"] = c->saveData.activeLanguage;
  }
}

}  // namespace app
