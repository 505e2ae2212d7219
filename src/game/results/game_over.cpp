/*
 * Pays the level's cash in two steps. FireCashReward lays out the screen, fixes the jackpot amount
 * and starts the rain; 0.3 s later CountCash adds the cash to the gold and animates the labels.
 * Both read gv::didCollectDouble, which CountCash clears near its end, so the flag has to be set
 * before the first and left alone until the second. CheckCarState then picks the garage label from
 * the new balance and may start the garage button's repeating pulse.
 */
#include "game/results/game_over.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/tween/easing.h"
#include "game/results/result_motion.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"
#include "ui/tween/t.h"
#include "ui/util/cash_text.h"
#include "ui/util/util.h"

namespace {
constexpr int kCashIntroducedFromLevel = 2;  // reached without the introduction, it is skipped
constexpr float kRainRate = 10;
constexpr float kJackpotRainRate = 70;
constexpr double kRainSeconds = 1.5;
constexpr double kJackpotRainSeconds = 2.5;
constexpr double kJackpotFromScale = 2;
constexpr double kCountAfter = 0.3;
constexpr double kCountSeconds = 1.5;
constexpr double kJackpotCountSeconds = 2;
constexpr int kStepsBetweenTicks = 5;
constexpr double kGaragePulsePeak = 1.2;
constexpr double kGaragePulseEvery = 2;
constexpr double kTutorialAfter = 1.5;
constexpr double kHandSwingSeconds = 0.3;
}  // namespace

std::int32_t GameOver::ShownGold() { return static_cast<std::int32_t>(pd::saveData().gold); }

int GameOver::CollectMultiple() {
  // megaCollectActive counts only together with didCollectDouble: after a quadruple offer that was
  // shown but not taken, the multiple is still 1.
  if (!gv::didCollectDouble) return 1;
  return gv::megaCollectActive ? 4 : 2;
}

void GameOver::FireCashReward() {
  SaveData& save = pd::saveData();
  UpdateHearts();
  levelSelectBtn->active(true);
  if (save.activeLevel >= kCashIntroducedFromLevel) save.hasShownTolls = true;
  garageBtn->active(save.hasShownTolls);
  currency->active(save.hasShownTolls);
  logo->active(!save.hasShownTolls);
  if (save.hasShownTolls && save.tollsOnboarding == 0) {
    // The global itself is raised, before the jackpot, the rain and CountCash read it. A first
    // payout of 0 becomes 10 and so still rains, 9 becomes 19, and 10 stays 10.
    if (gv::cashCollectedThisLevel <= kTopUpUpTo) gv::cashCollectedThisLevel += kFirstPayoutTopUp;
    StartCarsTutorial();
  }
  newTxt->active(false);
  gameObject().SetActive(true);
  currencyTxt->text(CashText(ShownGold()));

  engine::ParticleSettings rain = GoldRain->settings();
  rain.rateOverTime = gv::didCollectDouble ? kJackpotRainRate : kRainRate;
  if (gv::didCollectDouble) {
    rain.duration = kJackpotRainSeconds;
    amtCollected = gv::cashCollectedThisLevel * CollectMultiple();
    jackpotAmt->text(CashText(amtCollected));
    jackpot->active(true);
    result_motion::Land(*jackpot, kJackpotFromScale, static_cast<int>(engine::Ease::InCirc));
  } else {
    // A single collect has no jackpot, so its payout reports none.
    amtCollected = 0;
    jackpot->active(false);
    rain.duration = kRainSeconds;
  }
  GoldRain->Configure(rain);
  if (gv::cashCollectedThisLevel > 0) GoldRain->Play();
  Invoke<&GameOver::CountCash>(kCountAfter);
}

void GameOver::CountCash() {
  SaveData& save = pd::saveData();
  // Taken before the payment, so the count starts from the balance already on screen.
  const std::int32_t from = ShownGold();
  // The cast makes the multiplication 64-bit. The whole amount is added at once and the counts
  // below only animate labels: 50 cash at four times adds 200 here while the purse text is still
  // climbing.
  save.gold += static_cast<std::int64_t>(gv::cashCollectedThisLevel) * CollectMultiple();
  const double seconds = gv::didCollectDouble ? kJackpotCountSeconds : kCountSeconds;
  listener->CashPaid(amtCollected);

  // A light tick on the sixth step of the count and on every fifth after it.
  auto tick = [steps = 0](float) mutable {
    if (steps >= kStepsBetweenTicks && gv::cashCollectedThisLevel > 0) {
      steps = 0;
      Util::Vibrate(platform::HapticPattern::LightImpact);
    }
    ++steps;
  };
  result_motion::CountCash(*currencyTxt, from, static_cast<double>(save.gold), seconds, tick);
  BaseObj* line = jackpot;
  // Runs the jackpot amount down to 0 while the purse goes up, and hides the line when it gets
  // there.
  result_motion::CountCash(*jackpotAmt, amtCollected, 0, seconds, [line](float left) {
    if (left <= 0) line->active(false);
  });
  // Cleared only after the multiple and the duration have been read, so the next payout is a
  // single one unless its own collect sets the flag again.
  gv::didCollectDouble = false;
  CheckCarState();
}

// With tollsOnboarding at 0 or 1 the label is "new" whatever the gold, and the button keeps still.
// Above 1 the gold decides: below the next cost it reads "cars", at or above it "new" with the
// pulse.
void GameOver::CheckCarState() {
  const SaveData& save = pd::saveData();
  const bool guideDone = save.tollsOnboarding > 1;
  if (save.gold < Cars::GetNextHighestCost() && guideDone) {
    Localizer::str(*newTxt->txt, "cars");
  } else {
    Localizer::str(*newTxt->txt, "new");
    if (guideDone) StartGButton();
  }
  newTxt->active(true);
}

void GameOver::StartGButton() {
  // Checked on each repeat as well: a repeat that finds the prompt up ends the chain, because it
  // schedules no further one.
  if (listener->EnjoyingPromptShown()) return;
  KillGButton();
  result_motion::Swing(*garageBtn, kGaragePulsePeak);
  Invoke<&GameOver::StartGButton>(kGaragePulseEvery);
}

void GameOver::KillGButton() {
  CancelInvoke<&GameOver::StartGButton>();
  result_motion::StopSwing(*garageBtn);
}

void GameOver::UpdateCarImage() {
  carIcon->sprite = Cars::SpriteName(Cars::GetHighestOwnedID());
  const engine::Vec2 pixels = engine::SpritePixelSize(engine().resources(), carIcon->sprite);
  // The smaller ratio keeps both sides inside the box: a picture of 200 by 100 pixels in a 1 by 1
  // box takes 0.005 and becomes 1 by 0.5.
  const float unitsPerPixel = std::min(carIconBox.x / pixels.x, carIconBox.y / pixels.y);
  carIcon->gameObject().rectTransform()->SetSize(pixels * unitsPerPixel);
}

void GameOver::UpdateHearts() {
  heartText->text(std::string("x").append(std::to_string(pd::saveData().lives)));
}

void GameOver::StartCarsTutorial() {
  // Raised at once, so it already holds during the 1.5 s before the hand appears.
  CarsTutorialRunning = true;
  Invoke<&GameOver::DelayedTutorialBegin>(kTutorialAfter);
}

void GameOver::DelayedTutorialBegin() {
  StartPointer();
  tutorial->active(true);
}

void GameOver::StartPointer() {
  result_motion::SwingPointer(*tutorialHand, kHandFromX, kHandFromY, kHandToX, kHandToY, kHandSwingSeconds);
}

void GameOver::KillPointer() { t::kill(*tutorialHand, false); }
