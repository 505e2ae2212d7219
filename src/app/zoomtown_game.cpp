/*
 * Starts the game in an engine and reports its state as JSON. Boot first readies the save file and
 * settings, then registers a consent or loader scene as 0 and the game scene as 1, and loads scene
 * 0. The game scene's builder runs when that scene is loaded; it applies the play setup, attaches
 * the run log and collects the button types. The application hooks and the report reach the
 * controller through gv::core and do without it while it is null.
 */
#include "app/zoomtown_game.h"

#include <numeric>
#include <string>

#include "app/demo/demo_screen.h"
#include "app/top_screen.h"
#include "engine/engine.h"
#include "game/core/core.h"
#include "game/new_game.h"
#include "state/gv.h"
#include "game/settings_switches.h"
#include "game/scene/consent_screen.h"
#include "game/scene/game_scene.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "traffic/board_base.h"
#include "traffic/car_manager.h"
#include "ui/display/base_button.h"

namespace app {
namespace {

// Where the level stands; a level-select replay has no goal.
void ReportLevel(const Core& c, nlohmann::json& out) {
  // A levelSelectActive of -1 means no replay is running; with other values the goal is a JSON
  // null, so the key is still there.
  out["goal"] = gv::levelSelectActive == -1 ? nlohmann::json(gv::GetPointsRequired()) : nlohmann::json();
  out["meterFill"] = c.meterManager->fill->transform().localScale.x;
  out["levelIsComplete"] = gv::levelIsComplete;
  out["cashCollectedThisLevel"] = gv::cashCollectedThisLevel;
}

// An engineer's change to the save file itself, so the game starts as it
// would for a player whose record that is.
template <class Edit>
void EditSaveFile(Edit edit) {
  // The edit runs between Load and Save, so fields it leaves alone keep their loaded values. The
  // record is a local, so it must be unbound before it goes out of scope or pd would keep a
  // dangling pointer.
  SaveData record;
  pd::Bind(&record);
  DataManager::Load();
  edit(record);
  DataManager::Save();
  pd::Bind(nullptr);
}

// As a player who got that far, past the tutorial.
void JumpSavedLevel(int level) {
  EditSaveFile([level](SaveData& record) {
    record.activeLevel = level;
    record.firstOpen = false;
  });
}

// The tutorial's script is written for the first board's lanes, so a launch
// sent to another board starts past it.
void SkipTutorial() {
  EditSaveFile([](SaveData& record) { record.firstOpen = false; });
}

// A late level played with the garage a returning player would have by then.
void OwnFirstTypes(int count) {
  EditSaveFile([count](SaveData& record) {
    // A count of 3 gives types 0, 1 and 2, whatever the garage held before. The count must not be
    // negative, as the cast would turn it into a huge size.
    record.carsOwned.resize(static_cast<std::size_t>(count));
    std::iota(record.carsOwned.begin(), record.carsOwned.end(), 0);
  });
}

}  // namespace

PlaySetup SetupFrom(const Options& options) {
  return {.board = options.board,
          .level = options.level,
          .ownedTypes = options.ownedTypes,
          .demo = options.demo,
          .videoAvailable = options.videoAvailable};
}

void ZoomtownGame::Boot(engine::Engine& engine) {
  engine_ = &engine;
  // Whatever an earlier Boot left is cleared, so button types stay unset until the game scene is
  // built.
  runLog_ = {};
  buttonTypes_.reset();
  ResetForNewGame();
  // The folder has to be set before the settings are loaded and the save file is edited, since
  // both depend on it.
  DataManager::SetDataFolder(dataDir_);
  const auto dataFolder = DataManager::DataFolder();
  platform::Settings settings =
      platform::LoadSettings(engine.resources().root(), dataFolder ? *dataFolder : "");
  // The command line wins over the loaded settings, so it is put in before they are applied.
  if (setup_.videoAvailable) settings.rewardedVideoAvailable = *setup_.videoAvailable;
  ApplySettings(settings);
  // Each of these edits loads and saves the whole record, so several options add up. They come
  // before the first scene is loaded, so the game starts from the edited file.
  if (setup_.level) JumpSavedLevel(*setup_.level);
  if (setup_.board) SkipTutorial();
  if (setup_.ownedTypes) OwnFirstTypes(*setup_.ownedTypes);
  firstSceneTypes_.clear();
  if (ConsentSceneFirst()) {
    // The builders capture this object, which must therefore live as long as the engine may still
    // load scenes.
    engine.scenes().Register(0, "Consent", [this](engine::Scene& scene) {
      BuildConsentScene(scene);
      firstSceneTypes_ = TypesIn(scene);
    });
  } else {
    engine.scenes().Register(0, "Loader", BuildLoaderScene);
  }
  engine.scenes().Register(1, "Game", [this](engine::Scene& scene) {
    Core& built = BuildGameScene(scene);
    if (setup_.board) built.carManager->boardOverride = *setup_.board;
    if (setup_.demo) BuildDemoScreen(scene, demoClicks_);
    built.runListener = &runLog_;
    // Taken after the demo screen is built, so that its buttons count as well. The first scene's
    // types are merged in because that scene has its own buttons.
    buttonTypes_ = TypesIn(scene);
    buttonTypes_->insert(firstSceneTypes_.begin(), firstSceneTypes_.end());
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

void ZoomtownGame::ReportTraffic(const Core& c, nlohmann::json& out) {
  out["board"] = c.activeBoard ? nlohmann::json(c.activeBoard->boardID) : nlohmann::json();
  out["score"] = gv::score;
  // Without a car manager the report still has the board and the score, but none of the traffic
  // keys.
  if (!c.carManager) return;
  const TrafficStats& stats = c.carManager->stats;
  out["crossings"] = stats.crossings;
  out["crashes"] = stats.crashes;
  out["vehiclesSent"] = stats.sent;
  nlohmann::json typesSent = nlohmann::json::object();
  // JSON object keys are strings, so five vehicles of type 3 become "3": 5.
  for (const auto& [type, count] : stats.sentByType) typesSent[std::to_string(type)] = count;
  out["typesSent"] = typesSent;
  out["taps"] = stats.taps;
  // A negative time stands for no crash yet and is reported as null.
  out["firstCrashTime"] = stats.firstCrashTime < 0 ? nlohmann::json() : nlohmann::json(stats.firstCrashTime);
}

std::set<std::string> ZoomtownGame::TypesIn(const engine::Scene& scene) {
  std::set<std::string> types;
  std::vector<BaseButton*> buttons;
  for (const engine::GameObject* root : scene.roots()) root->GetComponentsInChildren(buttons, true);
  // Buttons that share a type collapse into one entry, as the result is a set.
  for (const BaseButton* button : buttons) types.insert(button->myType);
  for (const std::span<const Core::Command> table : Core::kCommandTables)
    for (const Core::Command& command : table) types.emplace(command.type);
  return types;
}

// Needs an earlier Boot, which sets engine_. Without a controller, the keys from saveRecord
// onwards are left out.
void ZoomtownGame::Report(nlohmann::json& out) const {
  out["scene"] = engine_->scene().name();
  out["topScreen"] = TopScreen(engine_->scene());
  runLog_.Report(out);
  const auto savePath = DataManager::SaveFilePath();
  out["savePath"] = savePath ? savePath->string() : "";
  out["demoClicks"] = demoClicks_;
  if (const Core* c = core()) {
    out["saveRecord"] = OutcomeName(c->loadOutcome.kind);
    out["tutorialState"] = c->tutorialState;
    out["language"] = c->saveData.activeLanguage;
    ReportTraffic(*c, out);
    ReportLevel(*c, out);
    out["gold"] = c->saveData.gold;
    out["ownedTypes"] = c->saveData.carsOwned;
    out["activeLevel"] = c->saveData.activeLevel;
  }
}

}  // namespace app
