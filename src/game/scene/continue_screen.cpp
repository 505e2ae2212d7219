#include "game/scene/continue_screen.h"

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"

namespace {

struct ContinueValues {
  const char* panel = "ContinuePopup";
  ButtonValues tapToContinue{continue_screen::kTapToContinue, "continue", -2};
  TextValues headline = Headline(continue_screen::kHeartContinueTxt, 1.0);
  TextValues label = ButtonLabel(continue_screen::kContinueTxt, 24);
};
constexpr ContinueValues kContinue{};

}  // namespace

void BuildContinuePopup(engine::GameObject& popups, GameScreens& screens) {
  screens.ContinuePopup = &Panel(popups, kContinue.panel);
  ChildButton(*screens.ContinuePopup, kContinue.tapToContinue);
}

void AddContinueTexts(GameScreens& screens) {
  ScreenText(*screens.ContinuePopup, kContinue.headline);
  ScreenText(*screens.ContinuePopup->Find(continue_screen::kTapToContinue), kContinue.label);
}
