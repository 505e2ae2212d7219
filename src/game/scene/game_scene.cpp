/*
 * Puts the two scenes together in code: a loader that is little more than a camera with the
 * loading screen, and the game scene with its controller, sounds, board and screens. The
 * controller is made early and passed to the screen builders, which store pointers to their
 * objects in it; later builders and the text functions read those pointers back. That makes the
 * order of calls strict: sounds and boards, then screens, then texts. The two scenes are linked by
 * gv::boards, which the game scene fills and the loader's picture list reads.
 */
#include "game/scene/game_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/load_screen.h"
#include "game/scene/complete_popup_screen.h"
#include "game/scene/continue_screen.h"
#include "game/scene/covers_screen.h"
#include "game/scene/debug_menu_screen.h"
#include "game/scene/enjoying_screen.h"
#include "game/scene/game_pictures.h"
#include "game/scene/game_over_screen.h"
#include "game/scene/garage_screen.h"
#include "game/scene/gdpr_screen.h"
#include "game/scene/help_screen.h"
#include "game/scene/language_popup_screen.h"
#include "game/scene/level_one_complete_screen.h"
#include "game/scene/level_select_screen.h"
#include "game/scene/overlay_screen.h"
#include "game/scene/rate_prompt_screen.h"
#include "game/scene/screen_parts.h"
#include "game/scene/settings_popup_screen.h"
#include "game/scene/star_meter_screen.h"
#include "game/scene/tolls_popup_screen.h"
#include "game/scene/tutorial_screen.h"
#include "state/gv.h"
#include "ui/display/fonts.h"
#include "traffic/board_file/board_loader.h"
#include "traffic/car_manager.h"
#include "traffic/car_sender.h"

namespace {

struct SoundValues {
  const char* name;
  const char* clip;
  bool loop;
};

// A higher order draws over a lower one: the popups at 20 cover the star meter at 5, and the
// consent pages, on their own canvas at 40, cover both.
struct CanvasValues {
  const char* name;
  int sortingOrder;
};

// The scene's own objects; each screen keeps its numbers with its builder.
struct GameSceneValues {
  // The music repeats, while the pop runs through once each time it is played.
  SoundValues music{"mainMusic", "music_main", true};
  SoundValues popper{"PopperSound", "sfx_pop", false};
  CanvasValues starMeter{"StarMeter", 5};
  CanvasValues popups{"Popups", 20};
};
constexpr GameSceneValues kGameScene{};

// The floating cash amount: a world text that carries its own cash sound.
struct CurrencySpawnValues {
  const char* name = "currencySpawn";
  const char* clip = "sfx_cash";
  int fontSize = 40;
  int sortingOrder = 50;  // over the vehicles
  // Laid out in font pixels and shrunk into the world: about a third of a
  // unit tall, a vehicle's length.
  engine::Vec2 box{240, 80};
  // At this scale the 240 by 80 box measures 1.92 by 0.64 units in the world.
  float scale = 0.008f;
};
constexpr CurrencySpawnValues kCurrencySpawn{};

// Has the signature of a template builder, so it makes one amount per call under the parent it is
// given. The wording is left to the code that spawns it.
engine::GameObject& BuildCurrencySpawn(engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& root = scene.CreateObject(kCurrencySpawn.name, parent);
  root.transform().AddRect().SetSize(kCurrencySpawn.box);
  root.transform().localScale = {kCurrencySpawn.scale, kCurrencySpawn.scale, 1};
  engine::Text& text = root.AddComponent<engine::Text>();
  text.font = std::string(Fonts::Base);
  text.fontSize = kCurrencySpawn.fontSize;
  text.alignment = engine::TextAlign::Center;
  text.sortingOrder = kCurrencySpawn.sortingOrder;
  // The amount floats over the vehicles, so it must not catch presses meant for what lies below.
  text.raycastTarget = false;
  root.AddComponent<engine::AudioSource>().SetClip(kCurrencySpawn.clip);
  return root;
}

// Gives the sound an object of its own under the parent, so that the music and the pop, both under
// the camera, have separate sources.
engine::AudioSource& Sound(engine::GameObject& parent, const SoundValues& values) {
  engine::AudioSource& sound =
      parent.scene().CreateObject(values.name, &parent).AddComponent<engine::AudioSource>();
  sound.SetClip(values.clip);
  sound.SetLoop(values.loop);
  return sound;
}

engine::GameObject& Canvas(engine::Scene& scene, const CanvasValues& values) {
  return ScreenCanvas(scene, values.name, values.sortingOrder);
}

}  // namespace

void BuildLoaderScene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject(std::string(game_scene::kMainCamera));
  camera.AddComponent<engine::Camera>();
  // Read once the game scene is built, which sets the play order.
  camera.AddComponent<LoadScreen>().pictures = [](const engine::Resources& resources) {
    // Nothing is captured: gv::boards is looked up when the callback runs, so the play order set
    // in the meantime counts.
    return GamePictures(resources, gv::boards);
  };
}

Core& BuildGameScene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject(std::string(game_scene::kMainCamera));
  camera.AddComponent<engine::Camera>();
  // Core is also the GameScreens that the builders below fill, so it has to exist before the first
  // of them runs.
  Core& core = camera.AddComponent<Core>();
  core.tuningRef = &camera.AddComponent<FBRef>();
  core.mainMusic = &Sound(camera, kGameScene.music);
  // Has to be set before the screens are built: BuildGarage copies this pointer and would
  // otherwise keep a null one.
  core.PopperSound = &Sound(camera, kGameScene.popper);
  RegisterBoards(scene.engine().resources());
  gv::boards = LoadPlayOrder(scene.engine().resources());
  RegisterCarSender(scene.engine().resources());
  // The resources belong to the engine and not to this scene, so a second build may find the
  // template already registered.
  if (!scene.engine().resources().HasTemplate(kCurrencySpawn.name))
    scene.engine().resources().RegisterTemplate(kCurrencySpawn.name, BuildCurrencySpawn);
  // The board's space is the world's: vehicles compare their board position with world positions.
  engine::GameObject& gameBoard = scene.CreateObject(std::string(game_scene::kGameBoard));
  core.carManager = &gameBoard.AddComponent<CarManager>();
  core.meterManager = &BuildStarMeter(Canvas(scene, kGameScene.starMeter));

  BuildOverlay(scene, core);
  // The popups share this one canvas, so which of them lies on top follows from the order of the
  // calls below and not from a sorting number.
  engine::GameObject& popups = Canvas(scene, kGameScene.popups);
  BuildHelpPopup(popups, core);
  BuildContinuePopup(popups, core);
  BuildCompletePopup(popups, core);
  BuildLevelOneComplete(popups, core);
  BuildGameOver(popups, core);
  BuildGarage(popups, core);
  BuildLevelSelect(popups, core);
  BuildTollsPopup(popups, core);
  BuildEnjoyingPopup(popups, core);
  BuildRatePrompt(popups, core);
  BuildTutorial(popups, core);
  // The language picker opens over the settings.
  BuildSettingsPopup(popups, core);
  BuildDebugMenu(popups, core);
  BuildLanguagePopup(popups, core);
  BuildCovers(scene, core);
  // Copies the MaxOverlay pointer for the consent manager, so it has to stay after the overlay's
  // builder.
  BuildGdprScreen(scene, core);

  // The fixed texts come last: creation order is the frame order.
  AddHelpTexts(core);
  AddContinueTexts(core);
  AddCompletePopupTexts(core);
  AddGameOverTexts(core);
  // Works through garageObj, which is null until BuildGarage has run.
  AddGarageTexts(core);
  AddLevelSelectTexts(core);
  AddTollsPopupTexts(core);
  AddEnjoyingTexts(core);
  AddRatePromptTexts(core);
  AddTutorialTexts(core);
  AddGdprTexts(core);
  AddSettingsPopupTexts(core);
  return core;
}
