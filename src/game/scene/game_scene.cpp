#include "game/scene/game_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/load_screen.h"
#include "game/scene/fixed_texts.h"
#include "game/scene/language_popup_screen.h"
#include "game/scene/star_meter_screen.h"
#include "state/gv.h"
#include "game/settings/settings_screen.h"
#include "ui/display/fonts.h"
#include "traffic/board_file/board_loader.h"
#include "traffic/car_manager.h"
#include "traffic/car_sender.h"
#include "ui/util/util.h"

namespace {

engine::GameObject& ScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
  engine::GameObject& canvas = scene.CreateObject(name);
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  canvas.transform().AddRect().SetSize(engine::kReferenceSize);
  return canvas;
}

// A full-screen picture in one flat colour.
BaseObj& Cover(engine::GameObject& parent, const char* name, const char* colour, double alpha) {
  BaseObj& cover = Util::MakeImage(&parent, "square");
  cover.gameObject().SetName(name);
  engine::RectTransform& rect = *cover.trans();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
  cover._img->color = Util::GetColor(colour, alpha);
  return cover;
}

engine::GameObject& Panel(engine::GameObject& canvas, const char* name) {
  return Cover(canvas, name, "000000", 0.7).gameObject();
}

BaseButton& ChildButton(engine::GameObject& parent, const char* name, const char* type, double y) {
  BaseButton& button = Util::MakeButton(&parent, type, "buttonBkgd");
  button.gameObject().SetName(name);
  button.y(y);
  return button;
}

// The floating cash amount: a world text that carries its own cash sound.
struct CurrencySpawnValues {
  const char* name = "currencySpawn";
  const char* clip = "sfx_cash";
  int fontSize = 40;
  int sortingOrder = 50;  // over the vehicles
  // Laid out in font pixels and shrunk into the world: about a third of a
  // unit tall, a vehicle's length.
  engine::Vec2 box{240, 80};
  float scale = 0.008f;
};
constexpr CurrencySpawnValues kCurrencySpawn{};

engine::GameObject& BuildCurrencySpawn(engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& root = scene.CreateObject(kCurrencySpawn.name, parent);
  root.transform().AddRect().SetSize(kCurrencySpawn.box);
  root.transform().localScale = {kCurrencySpawn.scale, kCurrencySpawn.scale, 1};
  engine::Text& text = root.AddComponent<engine::Text>();
  text.font = std::string(Fonts::Base);
  text.fontSize = kCurrencySpawn.fontSize;
  text.alignment = engine::TextAlign::Center;
  text.sortingOrder = kCurrencySpawn.sortingOrder;
  text.raycastTarget = false;
  root.AddComponent<engine::AudioSource>().SetClip(kCurrencySpawn.clip);
  return root;
}

engine::AudioSource& Sound(engine::GameObject& parent, const char* name, const char* clip, bool loop) {
  engine::AudioSource& sound = parent.scene().CreateObject(name, &parent).AddComponent<engine::AudioSource>();
  sound.SetClip(clip);
  sound.SetLoop(loop);
  return sound;
}

}  // namespace

void BuildLoaderScene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<LoadScreen>();
}

Core& BuildGameScene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  Core& core = camera.AddComponent<Core>();
  core.tuningRef = &camera.AddComponent<FBRef>();
  core.mainMusic = &Sound(camera, "mainMusic", "music_main", true);
  core.PopperSound = &Sound(camera, "PopperSound", "sfx_pop", false);
  RegisterBoards(scene.engine().resources());
  gv::boards = LoadPlayOrder(scene.engine().resources());
  RegisterCarSender(scene.engine().resources());
  if (!scene.engine().resources().HasTemplate(kCurrencySpawn.name))
    scene.engine().resources().RegisterTemplate(kCurrencySpawn.name, BuildCurrencySpawn);
  // The board's space is the world's: vehicles compare their board position with world positions.
  engine::GameObject& gameBoard = scene.CreateObject("GameBoard");
  core.carManager = &gameBoard.AddComponent<CarManager>();
  core.meterManager = &BuildStarMeter(ScreenCanvas(scene, "StarMeter", 5));

  engine::GameObject& overlay = ScreenCanvas(scene, "MaxOverlay", 10);
  BaseButton& help = Util::MakeButton(&overlay, "help", "backBtn");
  help.gameObject().SetName("questionButton");
  help.x(2.25);
  help.y(4.35);
  core.MaxOverlay = &overlay;
  core.HelpBtn = &help.gameObject();
  overlay.SetActive(false);

  engine::GameObject& popups = ScreenCanvas(scene, "Popups", 20);
  core.HelpPopup = &Panel(popups, "HelpPopup");
  core.ContinuePopup = &Panel(popups, "ContinuePopup");
  ChildButton(*core.ContinuePopup, "tapToContinue", "continue", -2);
  core.gameOver = &Panel(popups, "GameOver");
  ChildButton(*core.gameOver, "retryBtn", "retry", -2.5);
  // Shown once a run starts.
  BaseObj& currency = Util::MakeEmpty(core.gameOver, "currency");
  currency.y(3.5);
  Txt& currencyTxt = Util::MakeText(&currency.gameObject(), std::string(Fonts::Base), 48, Util::GetColor("FFFFFF", 1),
                                    Util::kAlignCentre);
  currencyTxt.gameObject().SetName("currencyTxt");
  currency.gameObject().SetActive(false);
  ChildButton(*core.gameOver, "garageBtn", "garageBtn", -3.7).gameObject().SetActive(false);
  core.EnjoyingPopup = &Panel(popups, "EnjoyingPopup");
  core.EnjoyingYes = &ChildButton(*core.EnjoyingPopup, "EnjoyingYes", "enjoyingYes", -1).gameObject();
  core.EnjoyingNo = &ChildButton(*core.EnjoyingPopup, "EnjoyingNo", "enjoyingNo", -2.2).gameObject();
  core.EnjoyingPopup->SetActive(false);
  core.tutorial0 = &Panel(popups, "tutorial0");
  core.tutorial1 = &Panel(popups, "tutorial1");
  core.tutorial2 = &Panel(popups, "tutorial2");
  core.handPointer = &Util::MakeImage(&popups, "boss_7_0").gameObject();
  core.handPointer->SetName("handPointer");
  core.languagePopup = &BuildLanguagePopup(Panel(popups, "LanguagePopup"));
  core.languagePopup->Close();
  core.SettingsPopup = &Panel(popups, "SettingsPopup");
  core.SettingsPopup->AddComponent<SettingsScreen>();
  core.SettingsPopup->SetActive(false);

  engine::GameObject& top = ScreenCanvas(scene, "Covers", 30);
  core.BlackOver = &Cover(top, "BlackOver", "000000", 1).gameObject();
  core.BlackOver->SetActive(false);
  core.BlackFader = &Cover(top, "BlackFader", "000000", 0);
  core.BlackFader->_img->raycastTarget = false;
  core.LoadCover = &Cover(top, "LoadCover", "1B2233", 1).gameObject();
  Txt& debug = Util::MakeText(&top, std::string(Fonts::Base), 20, Util::GetColor("FFFFFF", 1), Util::kAlignCentre);
  debug.y(-4.5);
  debug.gameObject().SetName("debugTxt");
  debug.gameObject().SetActive(false);
  core.debugTxt = debug.txt;
  AddFixedTexts(core);
  return core;
}
