#pragma once
// The objects of the game scene's screens that the controller shows, hides and
// fills. The screen builders set them; the controller inherits them, so its
// concern files reach them by their own names.
namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine
class BaseObj;
class CompletePopup;
class DebugMenu;
class GDPRManager;
class Garage;
class GameOver;
class LanguagePopup;
class LevelSelect;
class LevelOneComplete;
class SettingsScreen;
class TollsPopup;

struct GameScreens {
  engine::GameObject* MaxOverlay = nullptr;  // holds "questionButton"
  engine::GameObject* HelpPopup = nullptr;
  engine::GameObject* ContinuePopup = nullptr;  // holds "tapToContinue"
  engine::GameObject* gameOver = nullptr;  // the game-over screen; holds "retryBtn"
  GameOver* gameOverRef = nullptr;  // the game-over screen's behaviour
  CompletePopup* completePopup = nullptr;
  LevelOneComplete* levelOneComplete = nullptr;
  TollsPopup* tollsPopup = nullptr;
  // The result popups' own objects, which hold the texts the controller binds.
  engine::GameObject* CompleteScreen = nullptr;
  engine::GameObject* TollsScreen = nullptr;
  engine::GameObject* EnjoyingPopup = nullptr;
  engine::GameObject* EnjoyingYes = nullptr;
  engine::GameObject* EnjoyingNo = nullptr;
  engine::GameObject* RatePrompt = nullptr;  // holds the rate and the later button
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
  engine::GameObject* LevelSelectScreen = nullptr;  // holds the tabs and "levelSelectBack"
  LevelSelect* levelSelect = nullptr;
  engine::GameObject* GarageScreen = nullptr;  // holds the title, the grid and "garageBack"
  Garage* garageObj = nullptr;
  engine::GameObject* SettingsPopup = nullptr;  // holds the SettingsScreen
  SettingsScreen* settingsScreen = nullptr;
  engine::GameObject* DebugPopup = nullptr;  // holds the DebugMenu
  DebugMenu* debugger = nullptr;
  engine::AudioSource* PopperSound = nullptr;  // played by result screens and the garage
  engine::AudioSource* mainMusic = nullptr;
  engine::GameObject* GDPRScreen = nullptr;  // the consent pages, window0 to window3
  GDPRManager* gdprManager = nullptr;
  // Where the remote-tuning read-out goes (the settings screen's debug text).
  engine::Text* debugTxt = nullptr;
};
