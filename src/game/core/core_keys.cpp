// The desktop's keys: Escape closes or declines the screen on top, Enter and
// Space take its default. A key presses that screen's own button, so it runs
// the same command as a tap, and only while the button is shown. The arrows,
// page keys, Home, End and the wheel scroll the top screen's list.
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/garage/garage_scroll.h"
#include "game/garage/list_scroll.h"
#include "game/levelselect/level_select.h"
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
// takes the cash as it is, a video starts only when asked for; the settings
// and the debug menu have no default to take.
constexpr Core::KeyScreen kKeyRows[] = {
    {"LanguagePopup", LanguageScreen, "closeLanguage", "closeLanguage"},
    {"DebugPopup", ScreenOf<&GameScreens::DebugPopup>, "", "debugClose"},
    {"SettingsPopup", ScreenOf<&GameScreens::SettingsPopup>, "", "closeSettings"},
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

ListScroll* GarageList(const GameScreens& screens) { return screens.garageObj->scroller; }
ListScroll* LevelSelectList(const GameScreens& screens) { return screens.levelSelect; }

struct ListScreen {
  engine::GameObject* (*screen)(const GameScreens& screens);
  ListScroll* (*list)(const GameScreens& screens);
};
constexpr ListScreen kListRows[] = {
    {ScreenOf<&GameScreens::GarageScreen>, GarageList},
    {ScreenOf<&GameScreens::LevelSelectScreen>, LevelSelectList},
};

// The row of the shown screen that takes the keys, or null.
const Core::KeyScreen* TopRow(const Core& core) {
  for (const Core::KeyScreen& row : Core::kKeyScreens)
    if (const engine::GameObject* screen = row.screen(core); screen && screen->activeInHierarchy())
      return &row;
  return nullptr;
}

ListScroll* ListOf(const Core& core, const engine::GameObject& screen) {
  for (const ListScreen& row : kListRows)
    if (row.screen(core) == &screen) return row.list(core);
  return nullptr;
}

std::string_view ButtonOf(const Core::KeyScreen& row, engine::Key key) {
  switch (key) {
    case engine::Key::Escape: return row.back;
    case engine::Key::Enter:
    case engine::Key::Space: return row.confirm;
    default: return {};
  }
}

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
  const KeyScreen* top = TopRow(*this);
  if (!top) return;
  const engine::GameObject& screen = *top->screen(*this);
  if (ListScroll* list = ListOf(*this, screen); list && list->Press(key)) return;
  // The top screen takes the key even when it has no button for it.
  if (BaseButton* button = ShownButton(screen, ButtonOf(*top, key))) button->Press();
}

void Core::WheelTurned(float notches) {
  const KeyScreen* top = TopRow(*this);
  if (ListScroll* list = top ? ListOf(*this, *top->screen(*this)) : nullptr) list->Turn(notches);
}
