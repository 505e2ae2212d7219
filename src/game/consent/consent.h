#pragma once
// The consent pages as a first scene of their own: once the player agrees,
// the game scene loads, and a settings button brings the options back. The
// pages' buttons report here while this scene is on stage.
#include <string>

#include "engine/scene/component.h"
#include "ui/display/button_controller.h"

namespace engine {
class GameObject;
}
class PersistentData;
class ToggleController;
class ToggleControllerAnalytics;
class ToggleControllerPersonalisedAds;

class Consent : public engine::Component, public ButtonController {
 public:
  static constexpr int kGameScene = 1;

  // Set in the scene.
  engine::GameObject* persistantData = nullptr;
  engine::GameObject* firstWindow = nullptr;
  engine::GameObject* secondWindow = nullptr;
  engine::GameObject* thirdWindow = nullptr;
  engine::GameObject* fourthWindow = nullptr;
  engine::GameObject* toggleAge = nullptr;
  engine::GameObject* togglePersonalisedAds = nullptr;
  engine::GameObject* toggleAnalytics = nullptr;
  engine::GameObject* settings = nullptr;
  std::string privacyAddress;
  // Taken from their objects at start.
  ToggleController* toggleControllerAge = nullptr;
  ToggleControllerPersonalisedAds* toggleControllerPersonalisedAds = nullptr;
  ToggleControllerAnalytics* toggleControllerAnalytics = nullptr;
  PersistentData* data = nullptr;

  void Start() override;
  void OnDestroy() override;
  void ClickedPlayFirstWindow();
  void ClickedPlayThirdWindow();
  void ClickIUnderstand();
  void ClickedMoreInfoFirstWindow();
  void ClickedMoreInfoSecondWindow();
  void ClickedBackSecondWindow();
  void FixSettings();
  void ClickedPrivacyPolicy();
  void ClickOnSettings();
  void ClickOnSave();

  // The pages' buttons and toggles, by their types.
  void ButtonClick(const std::string& _type, BaseButton& _ref) override;

 private:
  void Accept();
  void LoadGame();
};
