#pragma once
// The game scene's central controller. Its behaviour is split by concern:
// core_startup.cpp (the start-up sequence), core_hooks.cpp (per-frame,
// pause, focus and quit), core_commands.cpp (what buttons report),
// core_language.cpp (texts and pictures that follow the language),
// core_run.cpp (the end of a run and the retry), core_level.cpp (a completed
// level), core_feedback.cpp (what a crossing shows), core_music.cpp (the
// music's fades), core_events.cpp (what the traffic and the meter report).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/graphic.h"
#include "engine/tween/tween.h"
#include "game/fb_ref.h"
#include "localization/language_popup.h"
#include "persistence/data_manager.h"
#include "persistence/save_data.h"
#include "progression/meter_listener.h"
#include "traffic/traffic_listener.h"
#include "ui/display/base_button.h"
#include "ui/display/button_controller.h"

namespace engine {
class AudioSource;
}
class BoardBase;
class CamShakeSimple;
class CarManager;
class MeterManager;

class Core : public engine::Component, public ButtonController, public TrafficListener, public MeterListener {
 public:
  // The player record, owned here and reached by everybody through pd.
  SaveData saveData;
  FBRef* tuningRef = nullptr;

  // Screens and overlays, set in the scene.
  engine::GameObject* MaxOverlay = nullptr;  // holds "questionButton"
  engine::GameObject* HelpPopup = nullptr;
  engine::GameObject* ContinuePopup = nullptr;  // holds "tapToContinue"
  engine::GameObject* gameOver = nullptr;  // the game-over screen; holds "retryBtn"
  engine::GameObject* EnjoyingPopup = nullptr;
  engine::GameObject* EnjoyingYes = nullptr;
  engine::GameObject* EnjoyingNo = nullptr;
  engine::GameObject* LoadCover = nullptr;
  engine::GameObject* tutorial0 = nullptr;
  engine::GameObject* tutorial1 = nullptr;
  engine::GameObject* tutorial2 = nullptr;
  engine::GameObject* handPointer = nullptr;
  engine::Text* tutorialExcellent = nullptr;
  engine::Text* tutorialExcellentShadow = nullptr;
  engine::GameObject* HelpBtn = nullptr;
  BaseObj* BlackFader = nullptr;
  engine::GameObject* BlackOver = nullptr;
  LanguagePopup* languagePopup = nullptr;
  engine::GameObject* SettingsPopup = nullptr;  // holds the SettingsScreen
  engine::AudioSource* PopperSound = nullptr;  // played by result screens and the garage
  engine::AudioSource* mainMusic = nullptr;
  engine::Tween audioID;  // the music fade that runs now
  // Where the remote-tuning read-out goes (the settings screen's debug text).
  engine::Text* debugTxt = nullptr;

  // The floating cash texts, built once at start-up and taken in turn.
  std::vector<engine::GameObject*> textSpamEntries;
  int textSpamLoc = 0;
  double tutorialState = 0;  // 0, 1, 1.5, 2, 3, or 4 for normal play
  bool hasUsedContinue = false;
  bool gameIsOver = false;
  CarManager* carManager = nullptr;  // set in the scene
  MeterManager* meterManager = nullptr;  // set in the scene
  BoardBase* activeBoard = nullptr;  // the dispatcher's board on screen, as it reports it
  CamShakeSimple* camShake = nullptr;  // created at start-up
  int debugCount = 0;
  // Waiting for the tutorial: until it exists a launch may count the first
  // play as done, so a new player gets straight to the traffic.
  bool firstPlayCountsAsDone = false;

  // How the save record was obtained at start-up.
  LoadOutcome loadOutcome{};

  // Start-up (core_startup.cpp).
  void Start() override;
  void LoadCheckGDPr();
  void LoadComplete();
  void InitServices();
  void InitStartingGDPRSettings();

  // Language (core_language.cpp).
  void LocalizeMisc();
  void SetLocImages();
  // Carries out a language command; false when _type is none.
  bool LanguageCommand(const std::string& _type);

  // Run lifecycle (core_run.cpp).
  void GameEnd();
  // The meter is full (core_level.cpp).
  void LevelCompleted();
  void PostRetry();
  void ContinueRetry();

  // Music (core_music.cpp).
  void ToggleMusic(bool _state, float spd);
  void RestartMusic();

  // Score feedback (core_feedback.cpp).
  void FlashScore();
  void SendCash(engine::GameObject& go, int _id, const std::string& direction);
  void FlashLine(const std::string& direction);
  void SpawnText(engine::GameObject& go, int amt, const std::string& direction, float delay);
  void CreateCashSpam(int amt);
  void SetCashLinesActive();
  void UpdateGoldValues();

  // Hooks (core_hooks.cpp).
  void OnApplicationPause(bool isPaused);
  void OnApplicationFocus(bool focus);
  void OnApplicationQuit();
  void OnDestroy() override;

  // Commands (core_commands.cpp).
  void ButtonClick(const std::string& _type, BaseButton& _ref) override;

  // What the traffic reports (core_events.cpp).
  void BoardReady(BoardBase& board) override;
  void BoardRemoved() override;
  void VehicleCrossed(engine::GameObject& vehicle, int carId, const std::string& direction) override;
  void VehicleCrashed() override;
  void NearMiss() override;
  void NearMissEnded() override;
  void RunRestarted(bool continued) override;
  void RunResumed() override;
  void TrafficRestarted() override;
  bool RunIsOver() const override;

  // What the meter reports (core_events.cpp).
  void GoalReached() override;
  bool GameOverShown() const override;

 private:
  // Stands in for the continue offer and the collect until the run lifecycle is in the game.
  void OfferRetry();
};
