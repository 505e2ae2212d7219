// The desktop's keys: Escape closes or declines the screen on top, Enter and
// Space take its default. A key presses that screen's own button, so it runs
// the same command as a tap, and only while the button is shown.
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "localization/language_popup.h"
#include "ui/display/base_button.h"

namespace {

template <engine::GameObject* GameScreens::*Screen>
engine::GameObject* ScreenOf(const GameScreens& screens) {
  return screens.*Screen;
}

engine::GameObject* LanguageScreen(const GameScreens& screens) {
  return screens.languagePopup ? &screens.languagePopup->gameObject() : nullptr;
}

// In the order the popups are drawn, top first. The game-over screen has
// nothing to go back to; the continue offer runs out by itself; the collect
// takes the cash as it is, a video starts only when asked for.
constexpr Core::KeyScreen kKeyRows[] = {
    {"LanguagePopup", LanguageScreen, "closeLanguage", "closeLanguage"},
    {"RatePrompt", ScreenOf<&GameScreens::RatePrompt>, "rate", "rateLater"},
    {"EnjoyingPopup", ScreenOf<&GameScreens::EnjoyingPopup>, "enjoyingYes", "enjoyingNo"},
    {"TollsScreen", ScreenOf<&GameScreens::TollsScreen>, "tollsContinue", "tollsContinue"},
    {"LevelSelect", ScreenOf<&GameScreens::LevelSelectScreen>, "", "levelSelectBack"},
    {"Garage", ScreenOf<&GameScreens::GarageScreen>, "", "garageBack"},
    {"gameOver", ScreenOf<&GameScreens::gameOver>, "retry", ""},
    {"CompleteScreen", ScreenOf<&GameScreens::CompleteScreen>, "x1Collect", "x1Collect"},
    {"ContinuePopup", ScreenOf<&GameScreens::ContinuePopup>, "continue", ""},
    {"HelpPopup", ScreenOf<&GameScreens::HelpPopup>, "closeHelp", "closeHelp"},
};

BaseButton* ShownButton(const engine::GameObject& screen, std::string_view type) {
  if (type.empty()) return nullptr;
  std::vector<BaseButton*> shown;
  screen.GetComponentsInChildren(shown);
  for (BaseButton* button : shown)
    if (button->myType == type) return button;
  return nullptr;
}

}  // namespace

const std::span<const Core::KeyScreen> Core::kKeyScreens = kKeyRows;

void Core::KeyPressed(engine::Key key) {
  for (const KeyScreen& row : kKeyScreens) {
    const engine::GameObject* screen = row.screen(*this);
    if (!screen || !screen->activeInHierarchy()) continue;
    // The top screen takes the key even when it has no button for it.
    if (BaseButton* button = ShownButton(*screen, key == engine::Key::Escape ? row.back : row.confirm))
      button->Press();
    return;
  }
}
