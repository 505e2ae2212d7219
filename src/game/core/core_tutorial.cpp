// The first-play tutorial: two scripted vehicles, three panels and a hand.
// Vehicle taps drive it (TapVehicle, core_commands.cpp) and crossings move it
// on (FlashScore, core_feedback.cpp); the first play counts as done only when
// its last panel hands over to play.
#include <string_view>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/tween/easing.h"
#include "game/core/core.h"
#include "game/scene/overlay_screen.h"
#include "game/scene/tutorial_screen.h"
#include "persistence/pd.h"
#include "services/ga.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "ui/display/base_obj.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/util.h"

namespace {

constexpr double kPanelPopSeconds = 0.4;
// The last panel is drawn at twice its size on screen.
constexpr double kLastPanelScale = 0.499;
constexpr double kPointerDelay = 1;
constexpr double kPointerLowY = 0, kPointerHighY = 0.29;
constexpr double kPointerBobSeconds = 0.3;
constexpr float kPointerRightOfVehicle = 0.3f;  // its finger points up and to the left
// After the tutorial the board's forced pairs come a little further apart.
constexpr float kCollisionTimeAfterTutorial = 6;

constexpr Core::Command kTutorialRows[] = {
    {"tutorialDone", &Core::TutorialDone},
};

void PopIn(engine::GameObject& panel, double scale) {
  panel.SetActive(true);
  BaseObj& obj = *panel.GetComponent<BaseObj>();
  obj.scale(0);
  to pop;
  pop.scale = scale;
  pop.ease = static_cast<int>(engine::Ease::OutBack);
  t::go(obj, kPanelPopSeconds, pop);
}

}  // namespace

const std::span<const Core::Command> Core::kTutorialCommands = kTutorialRows;

void Core::TutorialBegin() {
  tutorialState = 1;
  carManager->cars[0]->CarTapped(false);
  carManager->cars[1]->CarTapped(false);
  PopIn(*tutorial0, 1);
  Invoke<&Core::StartPointer>(kPointerDelay);
}

void Core::TutorialStage2() {
  tutorialState = 2;
  PopIn(*tutorial1, 1);
  Invoke<&Core::StartPointer>(kPointerDelay);
}

void Core::TutorialStage3() {
  tutorialState = 3;
  PopIn(*tutorial2, kLastPanelScale);
  FireSuccessFireworks();
}

void Core::TutorialStage4() {
  tutorialState = 4;
  tutorial2->SetActive(false);
  saveData.firstOpen = false;
  pd::save();
  if (engine::GameObject* help = MaxOverlay->Find(overlay_screen::kQuestionButton)) help->SetActive(true);
  carManager->SetAllowedCollisionTime(kCollisionTimeAfterTutorial);
  carManager->speedIncrementer = 0;
  carManager->AllowCollisionTrigger();
  carManager->DelayedSend();
  GA::LogLevelStart(saveData.activeLevel);
}

void Core::TutorialDone(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  TutorialStage4();
}

void Core::StartPointer() {
  handPointer->SetActive(true);
  BaseObj& hand = *handPointer->GetComponent<BaseObj>();
  // Under the vehicle to tap, which stands still while the hand shows.
  engine::Transform& at = handPointer->transform();
  engine::Vec3 position = at.position();
  position.x = carManager->cars[0]->transform().position().x + kPointerRightOfVehicle;
  at.SetPosition(position);
  to low;
  low.y = kPointerLowY;
  low.repeat = -1;
  t::go(hand, 0, low);
  to bob;
  bob.y = kPointerHighY;
  bob.repeat = -1;
  bob.yoyo = true;
  t::go(hand, kPointerBobSeconds, bob);
}

void Core::KillPointer() { t::kill(*handPointer->GetComponent<BaseObj>(), false); }

void Core::FireSuccessFireworks() {
  // They burst over the last panel, beside it on the popups' canvas.
  for (const std::string_view name : tutorial_screen::kFireworks)
    if (engine::GameObject* firework = tutorial2->parent()->Find(name))
      firework->GetComponent<engine::ParticleSystem>()->Play();
  Util::Vibrate(platform::HapticPattern::Success);
}
