#pragma once
// The game-over screen: the hearts, the purse (or the logo until cash has
// been introduced) with its jackpot line, the best owned vehicle, the
// level-select and garage buttons, the pulsing retry button and the gold rain.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace game_over_screen {
inline constexpr std::string_view kRetryBtn = "retryBtn";
inline constexpr std::string_view kPlayTxt = "playTxt";  // the retry button's label
inline constexpr std::string_view kPlayTxtPath = "retryBtn/playTxt";
static_assert(IsChildPath(kPlayTxtPath, kRetryBtn, kPlayTxt));
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kCurrencyTxt = "currencyTxt";  // the gold under kCurrency
inline constexpr std::string_view kCurrencyTxtPath = "currency/currencyTxt";
static_assert(IsChildPath(kCurrencyTxtPath, kCurrency, kCurrencyTxt));
inline constexpr std::string_view kCashTxt = "cashTxt";  // the purse's label
inline constexpr std::string_view kCashTxtPath = "currency/cashTxt";
static_assert(IsChildPath(kCashTxtPath, kCurrency, kCashTxt));
inline constexpr std::string_view kGarageBtn = "garageBtn";
inline constexpr std::string_view kNewTxt = "newTxt";  // the badge on the garage button
inline constexpr std::string_view kNewTxtPath = "garageBtn/newTxt";
static_assert(IsChildPath(kNewTxtPath, kGarageBtn, kNewTxt));
inline constexpr std::string_view kNewLabel = "newLabel";  // the badge's text
inline constexpr std::string_view kNewLabelPath = "garageBtn/newTxt/newLabel";
static_assert(IsChildPath(kNewLabelPath, kNewTxtPath, kNewLabel));
inline constexpr std::string_view kJackpot = "jackpot";
inline constexpr std::string_view kJackpotTxt = "jackpotTxt";
inline constexpr std::string_view kJackpotTxtPath = "jackpot/jackpotTxt";
static_assert(IsChildPath(kJackpotTxtPath, kJackpot, kJackpotTxt));
inline constexpr std::string_view kLevelSelectBtn = "levelSelectBtn";
// What the level-select button leads to, told under the retry button.
inline constexpr std::string_view kLevelSelectTutorialTxt = "levelSelectTutorialTxt";
// Hidden until a run starts.
inline constexpr std::string_view kShownOnceARunStarts[] = {kCurrency, kGarageBtn};
// Every name the controller looks up under the screen.
inline constexpr std::string_view kLookedUp[] = {
    kRetryBtn,  kPlayTxtPath,  kCurrency,       kCurrencyTxtPath, kCashTxtPath,
    kGarageBtn, kNewLabelPath, kJackpotTxtPath, kLevelSelectBtn,  kLevelSelectTutorialTxt};
}  // namespace game_over_screen

// Builds the screen hidden.
void BuildGameOver(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddGameOverTexts(GameScreens& screens);
