/*
 * Builds the debug menu as a closed popup: a title, a column of six buttons and a close button,
 * with a DebugMenu component on the panel. The label texts of the four switches go into that
 * component, which then writes their wording; the two grants have fixed words. The panel and the
 * component are stored in GameScreens for later use.
 */
#include "game/scene/debug_menu_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "game/settings/debug_menu.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = debug_menu_screen;

struct MenuButton {
  std::string_view name;  // also its type
  double y;
  const char* label;  // none: the menu labels it with its switch's state
};

// A developer's tool: its texts are not translated.
struct DebugMenuValues {
  const char* panel = "DebugMenu";
  const char* sprite = "settingsButton";
  TextValues title = Headline("debugTitle", 3.4);
  const char* titleText = "Debug";
  // The rows sit one unit apart, from 2.2 down to -2.8, so a new row has to move the others or go
  // below the last.
  MenuButton collisions{names::kCollisions, 2.2, nullptr};
  MenuButton canLevelUp{names::kCanLevelUp, 1.2, nullptr};
  MenuButton doubleSpeed{names::kDoubleSpeed, 0.2, nullptr};
  MenuButton ui{names::kUI, -0.8, nullptr};
  MenuButton giveCash{names::kGiveCash, -1.8, "Give Cash"};
  MenuButton unlockAll{names::kUnlockAll, -2.8, "Unlock All"};
  TextValues label{names::kLabel, 28, 0.01, {240, 72}};
  const char* closeSprite = "backBtn";
  double closeX = 2.25;
  double closeY = 4.35;
};
constexpr DebugMenuValues kDebugMenu{};

// Returns the label's text so that the caller can keep it. Give Cash gets its words here, while
// collisions has a null label and its text is left for the menu to fill in.
engine::Text* Button(engine::GameObject& panel, const MenuButton& values) {
  BaseButton& button = Util::MakeButton(&panel, std::string(values.name), kDebugMenu.sprite);
  button.gameObject().SetName(std::string(values.name));
  button.y(values.y);
  engine::Text* label = ScreenText(button.gameObject(), kDebugMenu.label).txt;
  if (values.label) label->text = values.label;
  return label;
}

}  // namespace

void BuildDebugMenu(engine::GameObject& popups, GameScreens& screens) {
  engine::GameObject& panel = Panel(popups, kDebugMenu.panel);
  DebugMenu& menu = panel.AddComponent<DebugMenu>();
  ScreenText(panel, kDebugMenu.title).txt->text = kDebugMenu.titleText;
  menu.collisionsTxt = Button(panel, kDebugMenu.collisions);
  menu.noLevelUpTxt = Button(panel, kDebugMenu.canLevelUp);
  menu.doubleSpeedTxt = Button(panel, kDebugMenu.doubleSpeed);
  menu.uiTxt = Button(panel, kDebugMenu.ui);
  Button(panel, kDebugMenu.giveCash);
  Button(panel, kDebugMenu.unlockAll);
  // Has to come after the four text pointers are set, since these are the labels it fills.
  menu.LabelAll();
  BaseButton& close = Util::MakeButton(&panel, std::string(names::kClose), kDebugMenu.closeSprite);
  close.gameObject().SetName(std::string(names::kClose));
  close.x(kDebugMenu.closeX);
  close.y(kDebugMenu.closeY);
  screens.DebugPopup = &panel;
  screens.debugger = &menu;
  panel.SetActive(false);
}
