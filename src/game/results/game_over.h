#pragma once
// The game-over screen: it pays the level's cash into the purse with a count
// and a gold rain (a jackpot line for a doubled collect), shows the best owned
// vehicle and the hearts, and leads to the garage ("garageBtn"), the level
// select ("levelSelectBtn") and the next run ("retry").
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/results/result_listener.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine
class BaseButton;
class BaseObj;
class Txt;

class GameOver : public engine::Component {
 public:
  // Where the garage hint's hand swings between, in world units.
  static constexpr double kHandFromX = 1.448;
  static constexpr double kHandFromY = -1.611;
  static constexpr double kHandToX = 1.063;
  static constexpr double kHandToY = -1.312;
  // Added to a small first payout while the garage was never opened, so it
  // buys the first vehicle for sale.
  static constexpr int kFirstPayoutTopUp = 10;
  static constexpr int kTopUpUpTo = 9;

  // Set in the scene.
  BaseObj* currency = nullptr;
  BaseButton* garageBtn = nullptr;
  Txt* newTxt = nullptr;
  Txt* currencyTxt = nullptr;
  Txt* cashTxt = nullptr;
  Txt* playTxt = nullptr;
  BaseObj* tutorial = nullptr;
  BaseObj* tutorialHand = nullptr;
  BaseObj* logo = nullptr;
  BaseButton* levelSelectBtn = nullptr;
  Txt* levelSelectTutorialTxt = nullptr;  // what the level select offers
  Txt* heartText = nullptr;
  BaseObj* jackpot = nullptr;
  Txt* jackpotTxt = nullptr;
  Txt* jackpotAmt = nullptr;
  int amtCollected = 0;
  bool CarsTutorialRunning = false;  // the "retry" command waits while it runs
  engine::ParticleSystem* GoldRain = nullptr;
  engine::Image* carIcon = nullptr;
  engine::Vec2 carIconBox{1, 1};  // the vehicle's picture fills it, keeping its proportions
  // Set by the game.
  ResultListener* listener = &ResultListener::Unheard();

  void FireCashReward();
  // Pays gv::cashCollectedThisLevel into gold once per collect (×2 or ×4 doubled).
  void CountCash();
  void CheckCarState();
  void StartGButton();
  void KillGButton();
  void UpdateCarImage();
  void UpdateHearts();
  void StartCarsTutorial();
  void DelayedTutorialBegin();
  void StartPointer();
  void KillPointer();

 private:
  // The purse as it shows: the lower 32 bits of gold, signed.
  static std::int32_t ShownGold();
  // What the collect pays the level's cash times: 1, or 2 or 4 after a doubling video.
  static int CollectMultiple();
};
