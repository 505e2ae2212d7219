#include "game/scene/help_screen.h"

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"

namespace {

struct HelpValues {
  const char* panel = "HelpPopup";
  TextValues title = Headline(help_screen::kHelpTitle, 2.4);
  TextValues tapToStop = Body(help_screen::kHelp0, 26, 1.2, 100);
  TextValues dontCrash = Body(help_screen::kHelp1, 32, 0.2, 60);
};
constexpr HelpValues kHelp{};

}  // namespace

void BuildHelpPopup(engine::GameObject& popups, GameScreens& screens) {
  screens.HelpPopup = &Panel(popups, kHelp.panel);
}

void AddHelpTexts(GameScreens& screens) {
  ScreenText(*screens.HelpPopup, kHelp.title);
  ScreenText(*screens.HelpPopup, kHelp.tapToStop);
  ScreenText(*screens.HelpPopup, kHelp.dontCrash);
}
