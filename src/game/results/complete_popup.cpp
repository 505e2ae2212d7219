/*
 * Drives the panel from Display to Close. Display fills in the texts, starts the count and picks
 * the button layout; a win also schedules CheckOn, which schedules FireStars, so the check mark
 * starts to land 1.5 s after opening and the stars burst 0.3 s later. With a video available,
 * Display also starts Pulse, which keeps scheduling itself until KillPulse cancels it, and
 * CheckMega, which leaves the offer's multiple in gv for the payout.
 */
#include "game/results/complete_popup.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/tween/easing.h"
#include "game/results/result_motion.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"
#include "ui/util/cash_text.h"
#include "ui/util/util.h"

namespace {
constexpr double kCheckOnAfter = 1.5;
constexpr double kStarsAfterCheck = 0.3;
constexpr double kCheckFromScale = 1.5;
constexpr float kDimSeconds = 0.2f;
constexpr float kCountDelay = 0.3f;
// A small amount counts quickly; anything from 10 takes a second.
constexpr int kQuickCountBelow = 10;
constexpr double kQuickCountSeconds = 0.2;
constexpr double kCountSeconds = 1;
constexpr double kPulsePeak = 1.1;
constexpr double kPulseEvery = 2;

// The video button's colours (face, shadow, symbol) and its label's number.
struct VideoOffer {
  const char* face;
  const char* shadow;
  const char* icon;
  const char* number;
};
constexpr VideoOffer kDouble{"6FBA37", "3B6819", "FFE601", "x2"};
constexpr VideoOffer kQuadruple{"C6C53D", "898829", "FFF9C6", "x4"};
}  // namespace

void CompletePopup::Display(bool didWin) {
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  if (playOverlay) playOverlay->SetActive(false);
  mayorMain->active(didWin);
  checkCircle->active(false);
  const int cash = gv::cashCollectedThisLevel;
  const int level = pd::saveData().activeLevel;
  completeContent->x(0);
  completeContent->z(0);
  if (didWin) {
    Util::Vibrate(platform::HapticPattern::Success);
    Invoke<&CompletePopup::CheckOn>(kCheckOnAfter);
    completeContent->y(0);
    listener->LevelCompleteShown(level, cash);
  } else {
    completeContent->y(kLostContentY);
  }
  // Levels are stored from 0 and shown from 1, so activeLevel 0 reads "1".
  lvlTxt->text(std::to_string(level + 1));
  result_motion::DimIn(*overlay, kDimSeconds);

  // Written at once because the count begins only after its 0.3 s delay; otherwise the amount of
  // an earlier showing could stay visible until then.
  txtCash->text(CashText(0));
  const double countSeconds = cash < kQuickCountBelow ? kQuickCountSeconds : kCountSeconds;
  engine().tweens().SetDelay(result_motion::CountCash(*txtCash, 0, cash, countSeconds), kCountDelay);
  txtCollected->y(didWin ? kWonLabelY : kLostLabelY);
  txtCash->y(didWin ? kWonCashY : kLostCashY);
  result_motion::PopIn(*completeContent);

  if (listener->CollectVideoAvailable()) {
    x1Button->y(kX1BesideVideoY);
    x2Button->active(true);
    Pulse();
    CheckMega();
  } else {
    x2Button->active(false);
    x1Button->y(kX1AloneY);
  }
}

void CompletePopup::CheckMega() {
  SaveData& save = pd::saveData();
  // passedReward at 0 to 4 gives the doubled offer and goes up by one; at 5 it gives the quadruple
  // and returns to 0. It moves when an offer is shown, whether or not the player takes it.
  const bool quadruple = save.passedReward >= kDoublesBeforeQuadruple;
  save.passedReward = quadruple ? 0 : save.passedReward + 1;
  // GameOver::CollectMultiple reads this later to choose between 4 and 2, so it has to agree with
  // the label set below.
  gv::megaCollectActive = quadruple;
  const VideoOffer& offer = quadruple ? kQuadruple : kDouble;
  collect2Bkgd->color = Util::GetColor(offer.face, 1);
  collect2Shadow->color = Util::GetColor(offer.shadow, 1);
  videoIcon->color = Util::GetColor(offer.icon, 1);
  x2Txt->txt->color = Util::GetColor("FFFFFF", 1);
  Localizer::str(*x2Txt->txt, "collectNum2", offer.number);
  if (quadruple) Sparkles->Play();
}

void CompletePopup::CheckOn() {
  Invoke<&CompletePopup::FireStars>(kStarsAfterCheck);
  checkCircle->active(true);
  result_motion::Land(*checkCircle, kCheckFromScale, static_cast<int>(engine::Ease::InQuad));
}

void CompletePopup::FireStars() {
  StarBlast->Play();
  if (popSound) popSound->Play();
}

void CompletePopup::Pulse() {
  // Drops a repeat that is still pending, so a second call to Pulse restarts the one chain instead
  // of adding another.
  KillPulse();
  result_motion::Swing(*x2Button, kPulsePeak);
  Invoke<&CompletePopup::Pulse>(kPulseEvery);
}

void CompletePopup::KillPulse() {
  CancelInvoke<&CompletePopup::Pulse>();
  result_motion::StopSwing(*x2Button);
}

void CompletePopup::Close() {
  Sparkles->Stop();
  KillPulse();
  gameObject().SetActive(false);
}
