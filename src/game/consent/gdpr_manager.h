#pragma once
// The consent pages inside the game scene: an agreement page, more
// information, the options (analytics and personalised ads) and a last word
// for a player who turned analytics off. Accepting writes the choices into
// the save record; opened from the settings, the options page alone shows.
#include <string>

#include "engine/scene/component.h"
#include "game/consent/consent_listener.h"

namespace engine {
class GameObject;
}
class BaseObj;
class PersistentData;
class ToggleControllerAnalytics;
class ToggleControllerPersonalisedAds;
class Txt;

class GDPRManager : public engine::Component {
 public:
  static constexpr const char* kTailoredText = "See ads tailored by you interests";
  static constexpr const char* kNotTailoredText = "Don't see ads tailored by you interests";

  // Set in the scene.
  engine::GameObject* window0 = nullptr;  // agreement
  engine::GameObject* window1 = nullptr;  // more information
  engine::GameObject* window2 = nullptr;  // options
  engine::GameObject* window3 = nullptr;  // going on without analytics
  Txt* toggleTxt = nullptr;
  engine::GameObject* boardBkgd = nullptr;  // hidden in options mode
  ToggleControllerPersonalisedAds* personalToggle = nullptr;
  ToggleControllerAnalytics* analyticsToggle = nullptr;
  bool optionMode = false;
  bool firstAsk = false;
  bool didClickPrivacy = false;
  PersistentData* persistantData = nullptr;
  // Also set in the scene: the game's overlay, hidden while the pages are up,
  // and where the privacy page is.
  engine::GameObject* mainOverlay = nullptr;
  std::string privacyAddress;
  ConsentListener* listener = &ConsentListener::Unheard();

  void Begin();
  void BeginOptions();
  void PlayBtn();
  void PlayBtn2();
  void MoreInfoBtn();
  void BackBtn();
  void MoreInfoBtn2();
  void HereBtn();
  void LetMeFixBtn();
  void understandBtn();
  void UpdatePersonalizedTxt(bool _state);
  void UpdateSaveDataSettings();

 private:
  // The pages' common end: the choices saved, the pages gone and, unless
  // opened from the settings, the game started.
  void Accept();
  void Show(engine::GameObject* shown, engine::GameObject* hidden);
};
