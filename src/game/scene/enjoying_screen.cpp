/*
 * Builds the enjoyment question in two steps that share the pointers in GameScreens.
 * BuildEnjoyingPopup makes the hidden panel with its two buttons and stores all three;
 * AddEnjoyingTexts dereferences them to add the question and labels, so it must run second.
 */
#include "game/scene/enjoying_screen.h"

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"

namespace {

struct EnjoyingValues {
  const char* panel = "EnjoyingPopup";
  ButtonValues yes{enjoying_screen::kEnjoyingYes, "enjoyingYes", -1};
  ButtonValues no{enjoying_screen::kEnjoyingNo, "enjoyingNo", -2.2};
  TextValues question = Body(enjoying_screen::kEnjoyMain, 48, 1.2, 150);
  TextValues yesLabel = ButtonLabel(enjoying_screen::kYesEnjoy, 30);
  TextValues noLabel = ButtonLabel(enjoying_screen::kNoEnjoy, 30);
};
constexpr EnjoyingValues kEnjoying{};

}  // namespace

void BuildEnjoyingPopup(engine::GameObject& popups, GameScreens& screens) {
  screens.EnjoyingPopup = &Panel(popups, kEnjoying.panel);
  screens.EnjoyingYes = &ChildButton(*screens.EnjoyingPopup, kEnjoying.yes).gameObject();
  screens.EnjoyingNo = &ChildButton(*screens.EnjoyingPopup, kEnjoying.no).gameObject();
  screens.EnjoyingPopup->SetActive(false);
}

void AddEnjoyingTexts(GameScreens& screens) {
  ScreenText(*screens.EnjoyingPopup, kEnjoying.question);
  // The label is a child of the button, not of the popup, which gives it the path
  // EnjoyingYes/yesEnjoy that the header declares.
  ScreenText(*screens.EnjoyingYes, kEnjoying.yesLabel);
  ScreenText(*screens.EnjoyingNo, kEnjoying.noLabel);
}
