#pragma once
// The level-complete panel: it counts the level's cash and offers a single
// collect or, with a video ready, a doubled one (every sixth offer of a save
// quadrupled). After a completed level it also thanks the player and lands a
// check mark with a star burst. The collect buttons report "x1Collect" and
// "x2Collect"; the controller closes the panel.
#include "engine/scene/component.h"
#include "game/results/result_listener.h"

namespace engine {
class AudioSource;
class Image;
class ParticleSystem;
}  // namespace engine
class BaseButton;
class BaseObj;
class Txt;

class CompletePopup : public engine::Component {
 public:
  // Local heights of the cash label and amount, and of the panel; the mayor's
  // thanks take the room above them after a completed level.
  static constexpr double kWonLabelY = -0.357;
  static constexpr double kWonCashY = 0.131;
  static constexpr double kLostLabelY = -0.186;
  static constexpr double kLostCashY = 0.336;
  static constexpr double kLostContentY = 0.82;
  // The single collect's height beside the video collect, and alone.
  static constexpr double kX1BesideVideoY = -2.35;
  static constexpr double kX1AloneY = -1.254;
  // Offers before the quadruple one.
  static constexpr int kDoublesBeforeQuadruple = 5;

  // Set in the scene.
  engine::ParticleSystem* StarBlast = nullptr;
  engine::ParticleSystem* Sparkles = nullptr;
  Txt* txtCollected = nullptr;
  Txt* txtCash = nullptr;
  Txt* niceJob = nullptr;
  Txt* mayorTxt = nullptr;
  Txt* lvlTxt = nullptr;
  BaseObj* mayorMain = nullptr;
  BaseObj* completeContent = nullptr;
  BaseObj* checkCircle = nullptr;
  BaseButton* x1Button = nullptr;
  BaseButton* x2Button = nullptr;
  Txt* x1Txt = nullptr;
  Txt* x2Txt = nullptr;
  engine::Image* overlay = nullptr;
  engine::Image* collect2Bkgd = nullptr;
  engine::Image* collect2Shadow = nullptr;
  engine::Image* videoIcon = nullptr;
  engine::GameObject* playOverlay = nullptr;  // hidden while the panel is up
  engine::AudioSource* popSound = nullptr;
  // Set by the game.
  ResultListener* listener = &ResultListener::Unheard();

  // Ignored while the panel is shown, so a second trigger cannot restart the count.
  void Display(bool didWin);
  void CheckMega();
  void CheckOn();
  void FireStars();
  void Pulse();
  void KillPulse();
  void Close();
};
