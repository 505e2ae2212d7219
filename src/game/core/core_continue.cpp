// The continue offer after a crash: once a run, for a heart or a rewarded
// video, from a score of five and never on the first level.
#include <string>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/scene/continue_screen.h"
#include "persistence/pd.h"
#include "services/ga.h"
#include "services/is.h"
#include "state/gv.h"
#include "traffic/car_manager.h"
#include "ui/util/util.h"

namespace {
constexpr int kLeastScoreForAnOffer = 5;
constexpr double kOfferSeconds = 3.5;

constexpr Core::Command kContinueRows[] = {
    {"heartContinue", &Core::HeartContinue},
    {"continue", &Core::VideoContinue},
};
}  // namespace

const std::span<const Core::Command> Core::kContinueCommands = kContinueRows;

bool Core::VideoOffered() const {
  // Waiting for the phone's network reachability: until then every device counts as online.
  return ISRef->GetRewardAvailable();
}

// All four conditions must hold: a score of 5 on level 1 with one life gets the offer, a score of
// 4 does not. RunRestarted sets hasUsedContinue, which rules out a second offer in a continued
// run. Without an offer the run is logged as failed and goes on to the cash collect at once.
void Core::DecideContinue() {
  const bool canPay = saveData.lives >= 1 || VideoOffered();
  if (!hasUsedContinue && gv::score >= kLeastScoreForAnOffer && saveData.activeLevel != 0 && canPay) {
    ShowContinue();
    return;
  }
  GA::LogLevelFail(saveData.activeLevel, gv::cashCollectedThisLevel);
  if (saveData.activeLevel == 0) GA::LogCustom("FailLevelOne", static_cast<float>(gv::score));
  ShowCollectDelayed();
}

void Core::ShowContinue() {
  ContinuePopup->SetActive(true);
  if (MaxOverlay) MaxOverlay->SetActive(false);
  ContinuePopup->Find(continue_screen::kHeartTxtPath)->GetComponent<engine::Text>()->text =
      "x" + std::to_string(saveData.lives);
  // HeartContinue takes a life without checking the count, so hiding the button at zero is what
  // keeps it from going negative. The offer then stands on the video alone.
  ContinuePopup->Find(continue_screen::kHeartButton)->SetActive(saveData.lives > 0);
  engine::GameObject& fill = *ContinuePopup->Find(continue_screen::kFillImage);
  // The bar shrinks from 1 to 0 over the same 3.5 s as the timer below, so it runs empty as the
  // offer lapses.
  engine().tweens().Value(&fill, 1, 0, static_cast<float>(kOfferSeconds), [&fill](float left) {
    engine::Vec3& scale = fill.transform().localScale;
    scale.x = left;
  });
  // Letting the time run out declines the offer. HeartContinue and VideoContinue both cancel this
  // timer; otherwise the collect step would break into the continued run.
  Invoke<&Core::ShowCollectDelayed>(kOfferSeconds);
}

// The shared last step of both ways to continue. A video counts only if gotReward is set. The flag
// is not cleared here: ShowGameOver reads it to skip the enjoying question and clears it
// afterwards.
void Core::PostContinue(bool fromHearts) {
  if (!fromHearts && !ISRef->gotReward) {
    ShowCollectDelayed();
    return;
  }
  if (!fromHearts) GA::LogCustom("RewardContinue", static_cast<float>(gv::cashCollectedThisLevel));
  if (MaxOverlay) MaxOverlay->SetActive(true);
  ContinuePopup->SetActive(false);
  carManager->ResetBoard(true, false, false);
  runListener->RunContinued(fromHearts);
}

void Core::HeartContinue(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  GA::LogCustom("UsedHeart");
  // The life is taken and saved before the run goes on, so quitting during the continued run does
  // not bring it back.
  --saveData.lives;
  pd::save();
  CancelInvoke<&Core::ShowCollectDelayed>();
  carManager->ClearCars();
  ContinuePopup->SetActive(false);
  PostContinue(true);
  GA::LogCustom("UsedHeart", static_cast<float>(saveData.activeLevel));
}

void Core::VideoContinue(std::string_view, BaseButton&) {
  // The video may have become unavailable since the offer was shown. Returning before the timer is
  // cancelled lets the offer lapse as usual.
  if (!ISRef->GetRewardAvailable()) return;
  Util::Vibrate(platform::HapticPattern::Selection);
  CancelInvoke<&Core::ShowCollectDelayed>();
  carManager->ClearCars();
  ContinuePopup->SetActive(false);
  ISRef->rewardType = "continue";
  ISRef->ShowReward();
}
