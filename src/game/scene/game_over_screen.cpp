#include "game/scene/game_over_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/fonts.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

struct GameOverValues {
  const char* panel = "GameOver";
  ButtonValues retry{game_over_screen::kRetryBtn, "retry", -2.5};
  double currencyY = 3.5;
  int currencyFontSize = 48;
  ButtonValues garage{game_over_screen::kGarageBtn, "garageBtn", -3.7};
  TextValues cash = Body(game_over_screen::kCashTxt, 40, 1.5, 70);
  TextValues play = ButtonLabel(game_over_screen::kPlayTxt, 34);
};
constexpr GameOverValues kGameOver{};

}  // namespace

void BuildGameOver(engine::GameObject& popups, GameScreens& screens) {
  engine::GameObject& screen = Panel(popups, kGameOver.panel);
  screens.gameOver = &screen;
  ChildButton(screen, kGameOver.retry);
  BaseObj& currency = Util::MakeEmpty(&screen, std::string(game_over_screen::kCurrency));
  currency.y(kGameOver.currencyY);
  Txt& gold = Util::MakeText(&currency.gameObject(), std::string(Fonts::Base), kGameOver.currencyFontSize,
                             Util::GetColor("FFFFFF", 1), Util::kAlignCentre);
  gold.gameObject().SetName(std::string(game_over_screen::kCurrencyTxt));
  currency.gameObject().SetActive(false);
  ChildButton(screen, kGameOver.garage).gameObject().SetActive(false);
}

void AddGameOverTexts(GameScreens& screens) {
  ScreenText(*screens.gameOver, kGameOver.cash);
  ScreenText(*screens.gameOver->Find(game_over_screen::kRetryBtn), kGameOver.play);
}
