#pragma once
// The settings popup over the game: it holds play still while open, and its
// switches for sound, haptics and reduced motion show the saved choice and
// make it take effect.
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BaseButton;

class SettingsScreen : public engine::Component {
 public:
  // Set in the scene.
  BaseButton* hapticsButton = nullptr;
  BaseButton* noteButton = nullptr;
  BaseButton* debugMenuBtn = nullptr;  // hidden unless debugging is active
  BaseButton* gdprBtn = nullptr;
  engine::Text* debugTxt = nullptr;  // the remote tuning's read-out, hidden until revealed
  engine::Text* settingsTitle = nullptr;
  engine::Text* languageText = nullptr;
  BaseButton* motionButton = nullptr;
  engine::GameObject* overlay = nullptr;  // the game's main overlay, hidden while this is open

  // Shows the popup and stops game time; the consent button shows only where
  // the player's region needs consent.
  void Open();
  void Close();
  void UpdateHaptics();
  // Off holds every sound of the game where it is (the listener pause).
  void UpdateAudio();
  // Reads the reduced-motion choice from the engine it acts in.
  void UpdateMotion();
};
