// The how-to-play popup. Game time stands still while it is up, so the run
// waits for the player behind it.
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "services/ga.h"
#include "traffic/board_base.h"
#include "traffic/car_manager.h"
#include "ui/util/util.h"

namespace {
constexpr double kNormalPlay = 4;  // the tutorial is over
constexpr float kLogoFadeSeconds = 0.2f;

constexpr Core::Command kHelpRows[] = {
    {"helpBtn", &Core::OpenHelp},
    {"closeHelp", &Core::CloseHelp},
};
}  // namespace

const std::span<const Core::Command> Core::kHelpCommands = kHelpRows;

void Core::OpenHelp(std::string_view, BaseButton&) {
  if (tutorialState < kNormalPlay) return;
  Util::Vibrate(platform::HapticPattern::Selection);
  GA::LogCustom("HelpPushed");
  ToggleHelp();
}

void Core::CloseHelp(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  ToggleHelp();
}

void Core::ToggleHelp() {
  const bool open = !HelpPopup->activeSelf();
  HelpPopup->SetActive(open);
  if (MaxOverlay) MaxOverlay->SetActive(!open);
  engine().clock().timeScale = open ? 0 : 1;
  if (open || !saveData.firstOpen) return;
  // Closing it on the first play ends that play's opening: the traffic starts.
  if (activeBoard && activeBoard->logo) engine().tweens().FadeImage(*activeBoard->logo, 0, kLogoFadeSeconds);
  saveData.firstOpen = false;
  carManager->SendDelayedCar();
}
