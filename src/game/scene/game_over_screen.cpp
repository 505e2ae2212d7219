#include "game/scene/game_over_screen.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/results/game_over.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = game_over_screen;

// Units from the screen's centre; the top edge is at y = 4.8. The controller
// brings the screen up from black by tinting every picture on it, so each
// picture carries its colours in its sprite and keeps a white tint. The
// garage button sits where the garage hint's hand swings to (GameOver::kHandTo…).
struct GameOverValues {
  const char* screen = "GameOver";
  const char* backdrop = "gameOverBkgd";
  PictureValues heart{"heartIcon", "heart", {-2.15f, 4.3f}, {0.55f, 0.51f}};
  TextValues hearts{"heartText", 40, 4.3, {100, 60}};
  double heartsX = -1.62;
  double currencyY = 3.5;
  PictureValues coin{"coin", "coin", {-1.35f, 0}, {0.72f, 0.72f}};
  TextValues gold{names::kCurrencyTxt, 72, 0, {340, 100}};
  double goldX = 0.25;
  TextValues cash{names::kCashTxt, 32, 0.62, {300, 50}, "FFE601"};
  PictureValues logo{"logo", "logo", {0, 3.55f}, {3.6f, 1.23f}};
  double jackpotY = 2.35;
  PictureValues ribbon{"ribbon", "jackpotRibbon", {0, 0}, {3.1f, 1.1f}};
  TextValues jackpotLabel{names::kJackpotTxt, 32, 0.22, {280, 56}, "7A3E00"};
  TextValues jackpotAmount{"jackpotAmt", 48, -0.2, {280, 60}};
  PictureValues plate{"carPlate", "carPlate", {0, 0.78f}, {2.2f, 2.2f}};
  engine::Vec2 carAt{0, 0.8f};
  engine::Vec2 carBox{1.9f, 1.0f};
  SpriteButtonValues levelSelect{names::kLevelSelectBtn, "levelSelectBtn", "roundLevels", {-0.62f, -0.72f}};
  SpriteButtonValues garage{names::kGarageBtn, "garageBtn", "roundGarage", {0.62f, -0.72f}};
  engine::Vec2 badgeAt{0.38f, 0.42f};
  PictureValues badge{"badge", "badge", {0, 0}, {1.45f, 0.47f}};
  TextValues newLabel{names::kNewLabel, 24, 0.01, {130, 38}};
  // Its sprite is drawn at twice the size it shows at: the controller's
  // start-up pulse swings it from this scale to 0.55 and back.
  SpriteButtonValues retry{names::kRetryBtn, "retry", "playButton", {0, -2.55f}};
  double retryScale = 0.5;
  TextValues play{names::kPlayTxt, 84, 0.06, {400, 150}};
  // Two lines in the free space under the retry button.
  TextValues levelSelectHint{names::kLevelSelectTutorialTxt, 30, -3.7, {480, 110}, "B3E5FC"};
  EffectValues goldRain{"GoldRain", "fx_rain", {0, 5.1f}};
  const char* tutorial = "tutorial";
  // Placed by the hint when it starts.
  PictureValues hand{"tutorialHand", "handPointer", {0, 0}, {0.8f, 0.8f}};
};
constexpr GameOverValues kGameOver{};

// Coins falling over the whole screen; the screen sets how many and how long.
struct CoinRainValues {
  const char* sprite = "coin";
  float speedMin = 3, speedMax = 4.5f;
  float directionMin = -100, directionMax = -80;
  float sizeMin = 0.26f, sizeMax = 0.36f;
  float spin = 160;  // degrees a second, either way
  float lifetimeMin = 2.3f, lifetimeMax = 2.8f;
  float gravity = -1.5f;
  engine::Vec2 area{5.6f, 0.1f};
  int maxParticles = 220;
};
constexpr CoinRainValues kCoinRain{};

void Coins(engine::ParticleSettings& settings) {
  settings.sprite = kCoinRain.sprite;
  settings.looping = false;
  settings.startColors = {Util::GetColor("FFFFFF", 1)};
  settings.speed = {kCoinRain.speedMin, kCoinRain.speedMax};
  settings.direction = {kCoinRain.directionMin, kCoinRain.directionMax};
  settings.size = {kCoinRain.sizeMin, kCoinRain.sizeMax};
  settings.rotation = {0, 360};
  settings.angularVelocity = {-kCoinRain.spin, kCoinRain.spin};
  settings.lifetime = {kCoinRain.lifetimeMin, kCoinRain.lifetimeMax};
  settings.gravity = {0, kCoinRain.gravity};
  settings.shape = {engine::EmitShape::Kind::Box, 0, kCoinRain.area};
  settings.maxParticles = kCoinRain.maxParticles;
}

BaseObj& Group(engine::GameObject& parent, std::string_view name, double y) {
  BaseObj& group = Util::MakeEmpty(&parent, std::string(name));
  group.y(y);
  return group;
}

// The badge on the garage button: its pill and its text show and hide as one
// Txt, whose text is the label added over the pill.
Txt& Badge(engine::GameObject& button) {
  engine::GameObject& holder = button.scene().CreateObject(std::string(names::kNewTxt), &button);
  holder.transform().AddRect();
  Txt& badge = holder.AddComponent<Txt>();
  badge.x(kGameOver.badgeAt.x);
  badge.y(kGameOver.badgeAt.y);
  Picture(holder, kGameOver.badge);
  return badge;
}

}  // namespace

void BuildGameOver(engine::GameObject& popups, GameScreens& screens) {
  const GameOverValues& v = kGameOver;
  engine::GameObject& screen = Backdrop(popups, v.screen, v.backdrop).gameObject();
  GameOver& gameOver = screen.AddComponent<GameOver>();

  Picture(screen, v.heart);
  gameOver.heartText = &TextAt(screen, v.hearts, v.heartsX);
  BaseObj& currency = Group(screen, names::kCurrency, v.currencyY);
  gameOver.currency = &currency;
  Picture(currency.gameObject(), v.coin);
  gameOver.currencyTxt = &TextAt(currency.gameObject(), v.gold, v.goldX);
  gameOver.logo = &Picture(screen, v.logo);
  BaseObj& jackpot = Group(screen, names::kJackpot, v.jackpotY);
  gameOver.jackpot = &jackpot;
  Picture(jackpot.gameObject(), v.ribbon);
  gameOver.jackpotAmt = &ScreenText(jackpot.gameObject(), v.jackpotAmount);

  Picture(screen, v.plate);
  gameOver.carIcon = Picture(screen, {"carIcon", "car_0", v.carAt, v.carBox})._img;
  gameOver.carIconBox = v.carBox;
  gameOver.levelSelectBtn = &SpriteButton(screen, v.levelSelect);
  gameOver.garageBtn = &SpriteButton(screen, v.garage);
  gameOver.newTxt = &Badge(gameOver.garageBtn->gameObject());
  SpriteButton(screen, v.retry).scale(v.retryScale);
  gameOver.GoldRain = &Effect(screen, v.goldRain, Coins);
  BaseObj& tutorial = Util::MakeEmpty(&screen, v.tutorial);
  gameOver.tutorial = &tutorial;
  gameOver.tutorialHand = &Picture(tutorial.gameObject(), v.hand);

  tutorial.active(false);
  jackpot.active(false);
  for (const std::string_view name : names::kShownOnceARunStarts) screen.Find(name)->SetActive(false);
  screens.gameOver = &screen;
  screens.gameOverRef = &gameOver;
  screen.SetActive(false);
}

void AddGameOverTexts(GameScreens& screens) {
  const GameOverValues& v = kGameOver;
  GameOver& gameOver = *screens.gameOverRef;
  gameOver.cashTxt = &ScreenText(gameOver.currency->gameObject(), v.cash);
  gameOver.jackpotTxt = &ScreenText(gameOver.jackpot->gameObject(), v.jackpotLabel);
  gameOver.newTxt->txt = ScreenText(gameOver.newTxt->gameObject(), v.newLabel).txt;
  gameOver.playTxt = &ScreenText(*screens.gameOver->Find(names::kRetryBtn), v.play);
  gameOver.levelSelectTutorialTxt = &ScreenText(*screens.gameOver, v.levelSelectHint);
}
