/*
 * Builds the how-to-play popup in two passes, with its numbers kept in kHelp. BuildHelpPopup makes
 * the panel and its close button and stores the panel in screens.HelpPopup. AddHelpTexts hangs the
 * three texts on that stored panel, so it must run second.
 */
#include "game/scene/help_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {

struct HelpValues {
  const char* panel = "HelpPopup";
  TextValues title = Headline(help_screen::kHelpTitle, 2.4);
  TextValues tapToStop = Body(help_screen::kHelp0, 26, 1.2, 100);
  TextValues dontCrash = Body(help_screen::kHelp1, 32, 0.2, 60);
  // Over the overlay's help button, so one corner opens and closes it.
  const char* closeType = "closeHelp";
  const char* closeSprite = "backBtn";
  double closeX = 2.25;
  double closeY = 4.35;
};
constexpr HelpValues kHelp{};

}  // namespace

void BuildHelpPopup(engine::GameObject& popups, GameScreens& screens) {
  screens.HelpPopup = &Panel(popups, kHelp.panel);
  BaseButton& close = Util::MakeButton(screens.HelpPopup, kHelp.closeType, kHelp.closeSprite);
  // MakeButton is given the type; the object's name is set here, because the controller finds the
  // button by name.
  close.gameObject().SetName(std::string(help_screen::kCloseHelp));
  close.x(kHelp.closeX);
  close.y(kHelp.closeY);
}

void AddHelpTexts(GameScreens& screens) {
  ScreenText(*screens.HelpPopup, kHelp.title);
  ScreenText(*screens.HelpPopup, kHelp.tapToStop);
  ScreenText(*screens.HelpPopup, kHelp.dontCrash);
}
