#pragma once
// The game scene's central controller. Its behaviour is split by concern:
// core_startup.cpp (the start-up sequence), core_hooks.cpp (per-frame,
// pause, focus and quit), core_commands.cpp (what buttons report),
// core_language.cpp (texts and pictures that follow the language),
// core_run.cpp (the crash and the retry), core_continue.cpp (the continue
// offer), core_collect.cpp (the cash collect), core_game_over.cpp (the
// game-over screen), core_level.cpp (a completed level), core_reward.cpp
// (what a rewarded video gives), core_enjoying.cpp (the "enjoying" question
// and the rate prompt), core_keys.cpp (what the desktop's keys press),
// core_help.cpp (the help popup), core_tutorial.cpp (the first-play
// tutorial), core_garage.cpp (the garage),
// core_level_select.cpp (the level select and its replays), core_feedback.cpp
// (what a crossing shows), core_music.cpp (the music's fades),
// core_black_fade.cpp (the black fades), core_events.cpp (what the traffic
// and the meter report), core_result_events.cpp (what the result screens ask
// and report), core_consent.cpp (the consent pages), core_settings.cpp (the
// settings and the debug menu).
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/keys.h"
#include "engine/input/wheel.h"
#include "engine/scene/component.h"
#include "engine/scene/graphic.h"
#include "engine/tween/tween.h"
#include "game/consent/consent_listener.h"
#include "game/core/run_listener.h"
#include "game/fb_ref.h"
#include "game/garage/garage_listener.h"
#include "game/results/result_listener.h"
#include "game/scene/game_screens.h"
#include "localization/language_popup.h"
#include "persistence/data_manager.h"
#include "persistence/save_data.h"
#include "progression/meter_listener.h"
#include "services/reward_listener.h"
#include "traffic/traffic_listener.h"
#include "ui/display/base_button.h"
#include "ui/display/button_controller.h"

class BoardBase;
class CamShakeSimple;
class CarManager;
class GarageBtn;
class IS;
class MeterManager;

// The screens it drives come from GameScreens, which the scene builders fill.
class Core : public engine::Component,
             public GameScreens,
             public ButtonController,
             public engine::KeyListener,
             public engine::WheelListener,
             public TrafficListener,
             public MeterListener,
             public ResultListener,
             public RewardListener,
             public GarageListener,
             public ConsentListener {
 public:
  // The player record, owned here and reached by everybody through pd.
  SaveData saveData;
  FBRef* tuningRef = nullptr;
  IS* ISRef = nullptr;  // the rewarded videos; created at start-up

  engine::Tween audioID;  // the music fade that runs now

  // The floating cash texts, built once at start-up and taken in turn.
  std::vector<engine::GameObject*> textSpamEntries;
  int textSpamLoc = 0;
  // The floating boost gains, made as they are first needed and taken in turn.
  std::vector<engine::GameObject*> boostPops;
  int boostPopLoc = 0;
  // The garage's grid, entry i for vehicle type i; built once at start-up.
  std::vector<GarageBtn*> garageEntries;
  double tutorialState = 0;  // 0, 1, 1.5, 2, 3, or 4 for normal play
  bool hasUsedContinue = false;
  bool gameIsOver = false;
  CarManager* carManager = nullptr;  // set in the scene
  MeterManager* meterManager = nullptr;  // set in the scene
  BoardBase* activeBoard = nullptr;  // the dispatcher's board on screen, as it reports it
  CamShakeSimple* camShake = nullptr;  // created at start-up
  int debugCount = 0;

  // How the save record was obtained at start-up.
  LoadOutcome loadOutcome{};
  // Hears how the runs end; set by whoever launched the game.
  RunListener* runListener = &RunListener::Unheard();

  // Start-up (core_startup.cpp).
  void Start() override;
  void LoadCheckGDPr();
  void LoadComplete();
  void InitServices();
  void InitStartingGDPRSettings();
  void FadeOutLogo();

  // Language (core_language.cpp).
  void LocalizeMisc();
  void SetLocImages();
  // A fixed text: the screen that holds it, its path under the screen, its key
  // and the number for "{number}". LocalizeMisc binds every row.
  struct FixedText {
    engine::GameObject* GameScreens::*screen;
    std::string_view path;
    const char* key;
    const char* num;
  };
  static const std::span<const FixedText> kFixedTexts;
  // The language commands (rows of kLanguageCommands).
  void OpenLanguagePopup(std::string_view type, BaseButton& button);
  void CloseLanguagePopup(std::string_view type, BaseButton& button);
  void PickLanguage(std::string_view type, BaseButton& button);

  // Run lifecycle: the crash and the retry (core_run.cpp).
  void GameEnd();
  void PostRetry();
  void ContinueRetry();
  // The continue offer (core_continue.cpp).
  void DecideContinue();
  void ShowContinue();
  void PostContinue(bool fromHearts);
  // The collect (core_collect.cpp).
  void ShowCollectDelayed();
  // The game-over screen (core_game_over.cpp).
  void ShowGameOver();
  // The meter is full (core_level.cpp).
  void LevelCompleted();
  void DoneLevelOneComplete();
  // The collect's multiplied reward (core_reward.cpp).
  void GiveReward();

  // Music (core_music.cpp).
  void ToggleMusic(bool _state, float spd);
  void RestartMusic();
  // Black fades (core_black_fade.cpp).
  void FadeBlack(double onSpeed, double onDelay);
  void TryFadeOut();
  void ForceFadeOff();

  // The help popup (core_help.cpp).
  void ToggleHelp();

  // The first-play tutorial (core_tutorial.cpp).
  void TutorialBegin();
  void TutorialStage2();
  void TutorialStage3();
  void TutorialStage4();
  void StartPointer();
  void KillPointer();
  void FireSuccessFireworks();

  // The "enjoying" question and the rate prompt (core_enjoying.cpp).
  void CheckEnjoying();
  void OpenEnjoying();
  void ShowEnjoyButtons();
  void CloseEnjoying();
  void CheckAskRate();
  void AskRate();
  void CloseRatePrompt();

  // Score feedback (core_feedback.cpp).
  void FlashScore();
  void SendCash(engine::GameObject& go, int _id, const std::string& direction);
  void FlashLine(const std::string& direction);
  void SpawnText(engine::GameObject& go, int amt, const std::string& direction, float delay);
  void CreateCashSpam(int amt);
  // What the traffic reports of a booster tap: the gain floats up from the vehicle.
  void VehicleBoosted(engine::GameObject& vehicle, float speedGain) override;
  void SetCashLinesActive();
  void UpdateGoldValues();

  // Hooks (core_hooks.cpp).
  void OnApplicationPause(bool isPaused);
  void OnApplicationFocus(bool focus);
  void OnApplicationQuit();
  void OnDestroy() override;

  // Commands (core_commands.cpp). A button type and what it runs: each concern
  // file keeps the rows of the types it handles, and ButtonClick walks them.
  struct Command {
    std::string_view type;
    void (Core::*run)(std::string_view type, BaseButton& button);
  };
  static const std::span<const Command> kPlayCommands;  // core_commands.cpp
  static const std::span<const Command> kRunCommands;  // core_run.cpp
  static const std::span<const Command> kContinueCommands;  // core_continue.cpp
  static const std::span<const Command> kCollectCommands;  // core_collect.cpp
  static const std::span<const Command> kHelpCommands;  // core_help.cpp
  static const std::span<const Command> kTutorialCommands;  // core_tutorial.cpp
  static const std::span<const Command> kEnjoyingCommands;  // core_enjoying.cpp
  static const std::span<const Command> kLanguageCommands;  // core_language.cpp
  static const std::span<const Command> kGarageCommands;  // core_garage.cpp
  static const std::span<const Command> kLevelSelectCommands;  // core_level_select.cpp
  static const std::span<const Command> kConsentCommands;  // core_consent.cpp
  static const std::span<const Command> kSettingsCommands;  // core_settings.cpp
  // Every table above, in the order ButtonClick walks them (core_commands.cpp).
  static const std::span<const std::span<const Command>> kCommandTables;
  // A type that no row names is ignored.
  void ButtonClick(const std::string& _type, BaseButton& _ref) override;
  // The play commands (rows of kPlayCommands).
  void TapVehicle(std::string_view type, BaseButton& vehicle);
  // The run commands (rows of kRunCommands).
  void Retry(std::string_view type, BaseButton& button);
  void TollsContinue(std::string_view type, BaseButton& button);
  // The continue commands (rows of kContinueCommands).
  void HeartContinue(std::string_view type, BaseButton& button);
  void VideoContinue(std::string_view type, BaseButton& button);
  // The collect commands (rows of kCollectCommands).
  void CollectOnce(std::string_view type, BaseButton& button);
  void CollectDouble(std::string_view type, BaseButton& button);
  void RewardGameOver(std::string_view type, BaseButton& button);
  void NoThanks(std::string_view type, BaseButton& button);
  // The tutorial's last panel hands over to play (the row of kTutorialCommands).
  void TutorialDone(std::string_view type, BaseButton& button);
  // The help commands (rows of kHelpCommands).
  void OpenHelp(std::string_view type, BaseButton& button);
  void CloseHelp(std::string_view type, BaseButton& button);
  // The answers to the "enjoying" question and the rate prompt (rows of kEnjoyingCommands).
  void AnswerEnjoying(std::string_view type, BaseButton& button);
  void RateGame(std::string_view type, BaseButton& button);
  void RateLater(std::string_view type, BaseButton& button);
  // The level select (core_level_select.cpp): the rows of kLevelSelectCommands,
  // the screen opened over the game-over screen and a replay of one board.
  void OpenLevelSelect(std::string_view type, BaseButton& button);
  void CloseLevelSelect(std::string_view type, BaseButton& button);
  void ViewRegular(std::string_view type, BaseButton& button);
  void ViewExclusive(std::string_view type, BaseButton& button);
  void PlayEntry(std::string_view type, BaseButton& button);
  void ShowLevelSelect();
  void PlayLevelSelectLevel(int id, bool exclusive);

  // The garage (core_garage.cpp): its grid, built once, and the rows of kGarageCommands.
  void CreateGarageEntries(int amt);
  void OpenGarage(std::string_view type, BaseButton& button);
  void PressGarageEntry(std::string_view type, BaseButton& button);
  void CloseGarage(std::string_view type, BaseButton& button);

  // Keys (core_keys.cpp). A screen that takes the keys while it is the top
  // one shown: Enter and Space press its button of `confirm`, Escape its
  // button of `back`; an empty type does nothing. Top screen first.
  struct KeyScreen {
    const char* name;
    engine::GameObject* (*screen)(const GameScreens& screens);
    std::string_view confirm;
    std::string_view back;
  };
  static const std::span<const KeyScreen> kKeyScreens;
  // Presses the top screen's button for the key, as a tap would; the list
  // keys and the wheel scroll the top screen's list, if it has one.
  void KeyPressed(engine::Key key) override;
  void WheelTurned(float notches) override;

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

  // What the rewarded videos report (core_reward.cpp).
  void RewardVideoShowing() override;
  void ContinueRewarded() override;
  void CollectRewarded() override;

  // What the result screens ask and report (core_result_events.cpp).
  bool CollectVideoAvailable() const override;
  bool EnjoyingPromptShown() const override;
  void LevelCompleteShown(int level, int cash) override;
  void CashPaid(int jackpot) override;

  // What the garage reports (core_garage.cpp).
  void CashChanged() override;

  // The settings and the debug menu (core_settings.cpp): the rows of
  // kSettingsCommands, the reduced-motion choice read at start-up, and the
  // debug switches the traffic and the meter ask for.
  void OpenSettings(std::string_view type, BaseButton& button);
  void CloseSettings(std::string_view type, BaseButton& button);
  void ToggleHaptics(std::string_view type, BaseButton& button);
  void ToggleAudio(std::string_view type, BaseButton& button);
  void ToggleReducedMotion(std::string_view type, BaseButton& button);
  void OpenPage(std::string_view type, BaseButton& button);
  void OpenDebugMenu(std::string_view type, BaseButton& button);
  void CloseDebugMenu(std::string_view type, BaseButton& button);
  void ToggleDebugSwitch(std::string_view type, BaseButton& button);
  void DebugGiveCash(std::string_view type, BaseButton& button);
  void DebugUnlockAll(std::string_view type, BaseButton& button);
  void DebugView(std::string_view type, BaseButton& button);
  void LoadPreferences();
  const DebugSwitches& Switches() const override;
  // Reaps the browser openers that ended; while debugging, the debug menu's
  // interface switch shows or hides the star meter and the overlay (core_hooks.cpp).
  void Update() override;

  // The consent pages (core_consent.cpp). OpenConsentOptions opens their
  // options page over the running game, as the settings' "gdprSettings"
  // button does; the pages' buttons are the rows of kConsentCommands.
  void OpenConsentOptions();
  void ConsentOptionsPressed(std::string_view type, BaseButton& button);
  void PressConsentPage(std::string_view type, BaseButton& button);
  void SlideAgreement(std::string_view type, BaseButton& toggle);
  void ToggleAnalyticsChoice(std::string_view type, BaseButton& toggle);
  void TogglePersonalisedAdsChoice(std::string_view type, BaseButton& toggle);
  // Asked before the game started, the player accepted: the start-up goes on.
  void ConsentGiven() override;

 private:
  // A rewarded video is ready and the phone is online (core_continue.cpp).
  bool VideoOffered() const;
};
