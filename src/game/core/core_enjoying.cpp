// The question whether the player enjoys the game, asked once at a game-over
// screen, and the rate prompt that a yes may lead to after a completed level.
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/game_over.h"
#include "persistence/pd.h"
#include "platform/services/browser.h"
#include "services/ga.h"
#include "state/gv.h"
#include "ui/util/util.h"

namespace {
constexpr double kButtonsAfterSeconds = 1;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopupFromScale = 0.9f;
constexpr float kButtonsFromScale = 0;
constexpr int kRateFromLevel = 2;
constexpr int kGamesBetweenRatePrompts = 5;
constexpr int kRateCounterAfterPrompt = -5;
constexpr int kNeverAnswered = -1;

constexpr Core::Command kEnjoyingRows[] = {
    {"enjoyingYes", &Core::AnswerEnjoying},
    {"enjoyingNo", &Core::AnswerEnjoying},
    {"rate", &Core::RateGame},
    {"rateLater", &Core::RateLater},
};

// From `from` times its size to its full size, with a little overshoot.
void PopIn(engine::Engine& engine, engine::GameObject& object, float from) {
  // The starting scale is set by hand before the tween is made, so the object is not seen at its
  // old size before the first tween step.
  engine::Transform& transform = object.transform();
  transform.localScale = {from, from, 1};
  const engine::Tween pop = engine.tweens().Value(&object, from, 1, kPopSeconds, [&transform](float scale) {
    transform.localScale = {scale, scale, 1};
  });
  engine.tweens().SetEase(pop, engine::Ease::OutBack);
}
}  // namespace

const std::span<const Core::Command> Core::kEnjoyingCommands = kEnjoyingRows;

// ShowGameOver has already moved activeLevel on, so a player who has just completed level 0 can be
// asked here. While the question is open, the return keeps this game out of both counters.
void Core::CheckEnjoying() {
  if (saveData.didEnjoy == kNeverAnswered && saveData.activeLevel > 0) {
    OpenEnjoying();
    return;
  }
  ++saveData.gamesSinceEnjoyed;
  CheckAskRate();
}

void Core::OpenEnjoying() {
  if (MaxOverlay) MaxOverlay->SetActive(false);
  EnjoyingPopup->SetActive(true);
  // The answers stay hidden for the first second, so a tap already on its way cannot answer the
  // question.
  EnjoyingYes->SetActive(false);
  EnjoyingNo->SetActive(false);
  PopIn(engine(), *EnjoyingPopup, kPopupFromScale);
  Invoke<&Core::ShowEnjoyButtons>(kButtonsAfterSeconds);
  gameOverRef->KillGButton();
}

// Scheduled by OpenEnjoying. Each button is switched on and then grown from nothing.
void Core::ShowEnjoyButtons() {
  for (engine::GameObject* button : {EnjoyingYes, EnjoyingNo}) {
    button->SetActive(true);
    PopIn(engine(), *button, kButtonsFromScale);
  }
}

void Core::CloseEnjoying() {
  EnjoyingPopup->SetActive(false);
  gameOverRef->CheckCarState();
}

// Asks only players who answered yes, from level 2 on and after a completed level. The counter is
// tested before it is raised, so counting from 0 the seventh call is the first to see a 6 and pass
// the "more than 5" test.
void Core::CheckAskRate() {
  const bool due = saveData.activeLevel >= kRateFromLevel &&
                   gv::gamesSinceLastAskedRate > kGamesBetweenRatePrompts && saveData.didEnjoy == 1 &&
                   gv::levelIsComplete;
  if (due) {
    // The increment below still runs after this, leaving -4. The next prompt therefore needs at
    // least ten more calls to bring the counter to 6, and the eleventh call can ask.
    gv::gamesSinceLastAskedRate = kRateCounterAfterPrompt;
    Invoke<&Core::AskRate>(0);
  }
  ++gv::gamesSinceLastAskedRate;
}

void Core::AskRate() {
  RatePrompt->SetActive(true);
  PopIn(engine(), *RatePrompt, kPopupFromScale);
}

void Core::CloseRatePrompt() { RatePrompt->SetActive(false); }

// Both buttons land here and the type tells them apart. Either answer replaces the -1 that
// CheckEnjoying looks for, so the question does not return; a no is stored as 0, which also rules
// out the rate prompt.
void Core::AnswerEnjoying(std::string_view type, BaseButton&) {
  const bool yes = type == "enjoyingYes";
  Util::Vibrate(platform::HapticPattern::Selection);
  if (MaxOverlay) MaxOverlay->SetActive(true);
  GA::LogCustom(yes ? "EnjoyingYes" : "EnjoyingNo");
  saveData.didEnjoy = yes ? 1 : 0;
  CloseEnjoying();
  // Comes after didEnjoy is set, so the answer is part of what is saved.
  pd::save();
}

void Core::RateGame(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  CloseRatePrompt();
  // A desktop without a browser logs it; the game goes on either way.
  platform::OpenAddress(gv::storeAddress);
}

void Core::RateLater(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  CloseRatePrompt();
}
