#include "game/scene/continue_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

struct ContinueValues {
  const char* panel = "ContinuePopup";
  ButtonValues tapToContinue{continue_screen::kTapToContinue, "continue", -2};
  ButtonValues heart{continue_screen::kHeartButton, "heartContinue", -0.7};
  TextValues headline = Headline(continue_screen::kHeartContinueTxt, 1.0);
  TextValues label = ButtonLabel(continue_screen::kContinueTxt, 24);
  TextValues heartCount = ButtonLabel(continue_screen::kHeartTxt, 34);
  const char* fillSprite = "square";
  const char* fillColour = "FFC619";
  double fillY = 2.0;
  engine::Vec2 fillSize{3, 0.2f};
};
constexpr ContinueValues kContinue{};

}  // namespace

void BuildContinuePopup(engine::GameObject& popups, GameScreens& screens) {
  screens.ContinuePopup = &Panel(popups, kContinue.panel);
  BaseObj& fill = Util::MakeImage(screens.ContinuePopup, kContinue.fillSprite);
  fill.gameObject().SetName(std::string(continue_screen::kFillImage));
  fill.trans()->SetSize(kContinue.fillSize);
  fill.y(kContinue.fillY);
  fill._img->color = Util::GetColor(kContinue.fillColour, 1);
  fill._img->raycastTarget = false;
  ChildButton(*screens.ContinuePopup, kContinue.heart);
  ChildButton(*screens.ContinuePopup, kContinue.tapToContinue);
}

void AddContinueTexts(GameScreens& screens) {
  ScreenText(*screens.ContinuePopup, kContinue.headline);
  ScreenText(*screens.ContinuePopup->Find(continue_screen::kTapToContinue), kContinue.label);
  ScreenText(*screens.ContinuePopup->Find(continue_screen::kHeartButton), kContinue.heartCount);
}
