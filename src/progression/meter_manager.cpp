/*
 * Shows the game's shared counters on the star meter and runs its effects. UpdateMeter is the
 * refresh: it writes the texts, scales the bar and, when the bar is first full, calls
 * CompleteLevel, which schedules the poppers and tells the listener. Close calls take their own
 * path: TriggerCloseCall starts a short timer, DelayedCloseCall shows the flash when it runs out,
 * and KillCloseCall stops both. gv::levelIsComplete ties the two together, as it blocks a second
 * completion and mutes later close calls.
 */
#include "progression/meter_manager.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "ui/util/cash_text.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

constexpr const char* kCashColour = "FFF336";
constexpr const char* kCloseCallColour = "FFAAD0";
constexpr const char* kGoalReachedCircle = "4ACB1D";
constexpr const char* kGoalReachedNumber = "FFE719";
constexpr const char* kGoalOpenCircle = "67696A";
constexpr const char* kGoalOpenNumber = "FFFFFF";
constexpr float kPopStartScale = 0.02f;
constexpr float kCashPopSeconds = 0.4f;
constexpr float kCloseCallPopSeconds = 0.3f;
constexpr float kCloseCallHoldSeconds = 1;
constexpr float kCloseCallFadeSeconds = 0.2f;
// Near misses closer together than this give one flash.
constexpr double kCloseCallGatherSeconds = 0.1;
constexpr int kCloseCallTiltFrom = -10;
constexpr int kCloseCallTilts = 20;  // whole degrees from -10 to 9

void Colour(Txt& text, const char* hex, float alpha) { text.txt->color = Util::GetColor(hex, alpha); }

// The text fades in from transparent and shrinks from large to its size.
void Pop(Txt& text, const char* hex, float seconds) {
  engine::GameObject& object = text.gameObject();
  engine::TweenEngine& tweens = object.scene().engine().tweens();
  Colour(text, hex, 0);
  // The callback holds the text by reference and the colour by pointer, so both must outlive the
  // tween.
  tweens.SetEase(tweens.Value(&object, 0, 1, seconds, [&text, hex](float a) { Colour(text, hex, a); }),
                 engine::Ease::InQuad);
  // 0.02 against the resting 0.0092 makes the text start at a little over twice its size.
  object.transform().localScale = {kPopStartScale, kPopStartScale, 0};
  tweens.SetEase(tweens.Scale(object, MeterManager::kTextScale, seconds), engine::Ease::InQuad);
}

void ShowLevelNumbers(MeterManager& meter, const char* circle, const char* number) {
  meter.EndCircle->_img->color = Util::GetColor(circle, 1);
  Colour(*meter.endTxt, number, 1);
}

}  // namespace

// Cash is hidden through its alpha, not by deactivating it, so the next PopCash can fade it in.
// The other texts keep their content until UpdateMeter.
void MeterManager::ResetMeter() {
  fill->transform().localScale = {0, 1, 1};
  Colour(*cashScoreTxt, kCashColour, 0);
}

void MeterManager::UpdateMeter() {
  // -1 means that no level-select entry is being played.
  const bool regularPlay = gv::levelSelectActive == -1;
  meterCount->SetActive(!regularPlay);
  meterFill->SetActive(regularPlay);
  const std::int32_t goal = gv::GetPointsRequired();
  cashScoreTxt->text(CashText(gv::cashCollectedThisLevel));
  PopCash();
  meterScore->text(std::to_string(gv::score));
  // A replay refreshes cash and points but has no bar to fill, and it can't complete a level.
  if (!regularPlay) return;

  // The casts keep the fraction: 30 points of 40 give 0.75. 55 of 40 is capped at 1 so the bar
  // doesn't outgrow its frame.
  const float progress = std::min(static_cast<float>(gv::score) / static_cast<float>(goal), 1.0f);
  fill->transform().localScale = {progress, 1, 1};
  if (progress >= 1) {
    ShowLevelNumbers(*this, kGoalReachedCircle, kGoalReachedNumber);
    // A refresh after the goal, before the next run, must not complete the level again.
    if (!gv::levelIsComplete) CompleteLevel();
  } else {
    ShowLevelNumbers(*this, kGoalOpenCircle, kGoalOpenNumber);
  }
  // activeLevel counts from 0, so level 0 shows 1 on the left and 2 on the right.
  const std::int32_t level = pd::saveData().activeLevel;
  startTxt->text(std::to_string(level + 1));
  endTxt->text(std::to_string(level + 2));
}

void MeterManager::PopCash() {
  // The text has been set by now; without the pop its alpha stays as it was, which after
  // ResetMeter is 0. The first level, 0, doesn't pop its cash.
  if (gv::cashCollectedThisLevel < 1 || listener->GameOverShown() || pd::saveData().activeLevel < 1) return;
  Pop(*cashScoreTxt, kCashColour, kCashPopSeconds);
}

void MeterManager::CompleteLevel() {
  Invoke<&MeterManager::FirePopper0>(0.3);
  Invoke<&MeterManager::FirePopper1>(0.5);
  Invoke<&MeterManager::FirePopper2>(0.4);
  // Set before the listener is told, so a refresh made from within GoalReached can't complete the
  // level a second time.
  gv::levelIsComplete = true;
  listener->GoalReached();
}

void MeterManager::TriggerCloseCall() {
  if (!listener->Switches().canCollide || listener->RunIsOver() || gv::levelIsComplete) return;
  // Each near miss restarts the wait: misses at 0, 0.05 and 0.12 seconds give one flash, at about
  // 0.22.
  CancelInvoke<&MeterManager::DelayedCloseCall>();
  Invoke<&MeterManager::DelayedCloseCall>(kCloseCallGatherSeconds);
}

// The conditions were tested when the timer was started and aren't tested again here, so a flash
// that is no longer wanted has to be stopped with KillCloseCall.
void MeterManager::DelayedCloseCall() {
  engine::GameObject& object = niceTxt->gameObject();
  engine::TweenEngine& tweens = engine().tweens();
  // An earlier flash's pending fade-out would cut this one short.
  tweens.KillAll(object, false);
  object.SetActive(true);
  const int degrees = kCloseCallTiltFrom + Util::Rand(kCloseCallTilts);
  object.transform().localRotation = engine::Quat::FromDegreesZ(static_cast<float>(degrees));
  Pop(*niceTxt, kCloseCallColour, kCloseCallPopSeconds);
  Txt& text = *niceTxt;
  engine::Tween fade = tweens.Value(&object, 1, 0, kCloseCallFadeSeconds,
                                    [&text](float a) { Colour(text, kCloseCallColour, a); });
  // The fade-out isn't chained to the pop; it waits beside it. The hold must therefore stay longer
  // than the pop, or both would write the alpha at once. With 1 second against 0.3, the text rests
  // at full colour for about 0.7.
  tweens.SetDelay(fade, kCloseCallHoldSeconds);
}

void MeterManager::KillCloseCall() {
  // The timer has to go too, or it would switch the text back on after it was hidden.
  CancelInvoke<&MeterManager::DelayedCloseCall>();
  engine().tweens().KillAll(niceTxt->gameObject(), false);
  niceTxt->gameObject().SetActive(false);
}

// Invoke takes the method as a template argument and passes it nothing, hence one method for each
// popper.
void MeterManager::FirePopper0() { FirePopper(popper0); }
void MeterManager::FirePopper1() { FirePopper(popper1); }
void MeterManager::FirePopper2() { FirePopper(popper2); }

// The vibration belongs to the single burst, so a completed level gives three, in the order 0, 2,
// 1.
void MeterManager::FirePopper(engine::ParticleSystem* popper) {
  popper->Play();
  Util::Vibrate(platform::HapticPattern::LightImpact);
}
