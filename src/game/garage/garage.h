#pragma once
// The garage: every vehicle type as an entry of a two-column grid that
// scrolls, where the player buys the types not owned yet. The first visit is
// a guided purchase of type 5; the controller answers the buttons
// ("garageEntry", "garageBack") and calls in here.
#include <vector>

#include "engine/scene/component.h"
#include "game/garage/garage_listener.h"

namespace engine {
class AudioSource;
}
class BaseObj;
class GarageBtn;
class GarageScroll;
class Txt;

class Garage : public engine::Component {
 public:
  // tollsOnboarding: never opened, the guided purchase, done.
  static constexpr int kNeverOpened = 0;
  static constexpr int kGuidedBuy = 1;
  static constexpr int kGuideDone = 2;
  static constexpr int kGuidedType = 5;
  // The first visit tops the cash up to the guided type's price.
  static constexpr int kFirstVisitCash = 10;
  static constexpr int kTopUpUpTo = 9;
  static constexpr double kHandFromX = -0.15;
  static constexpr double kHandFromY = -0.36;
  static constexpr double kHandToX = 0.41;
  static constexpr double kHandToY = -0.05;
  static constexpr double kHandSwingSeconds = 0.3;
  static constexpr double kBubbleShownSeconds = 3;
  static constexpr double kBubbleShrinkSeconds = 0.3;

  // Set in the scene.
  Txt* title = nullptr;
  GarageScroll* scroller = nullptr;
  BaseObj* scrollerContents = nullptr;
  BaseObj* tutorial = nullptr;
  BaseObj* tutorialBubble = nullptr;
  Txt* tutorialTxt = nullptr;
  Txt* garageCash = nullptr;
  BaseObj* tutorialHand = nullptr;
  engine::AudioSource* popSound = nullptr;
  // Entry i is vehicle type i; set by the game once it has built them.
  const std::vector<GarageBtn*>* entries = nullptr;
  GarageListener* listener = &GarageListener::Unheard();

  // Shows the grid at the scroll position for the best owned type; the first
  // visit starts the guided purchase.
  void Open();
  // A press on the entry of type `id`: during the guided purchase only the
  // guided type answers, and buying it ends the guide.
  void PressEntry(int id);
  // Whether "garageBack" may close the screen now.
  static bool MayClose();
  void BuyEntry(int id);
  void CheckButtonStates();
  void StartPointer();
  void KillPointer();
  void ShowBubble();
  void HideBubble();
  void KillBubble();
  void Close();
};
