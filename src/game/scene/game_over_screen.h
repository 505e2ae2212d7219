#pragma once
// The game-over screen: the cash, the pulsing retry button and, once a run has
// started, the player's gold and the garage button.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace game_over_screen {
inline constexpr std::string_view kCashTxt = "cashTxt";
inline constexpr std::string_view kRetryBtn = "retryBtn";
inline constexpr std::string_view kPlayTxt = "playTxt";  // the retry button's label
inline constexpr std::string_view kPlayTxtPath = "retryBtn/playTxt";
static_assert(IsChildPath(kPlayTxtPath, kRetryBtn, kPlayTxt));
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kCurrencyTxt = "currencyTxt";  // the gold under kCurrency
inline constexpr std::string_view kCurrencyTxtPath = "currency/currencyTxt";
static_assert(IsChildPath(kCurrencyTxtPath, kCurrency, kCurrencyTxt));
inline constexpr std::string_view kGarageBtn = "garageBtn";
// Hidden until a run starts.
inline constexpr std::string_view kShownOnceARunStarts[] = {kCurrency, kGarageBtn};
// Every name the controller looks up under the screen.
inline constexpr std::string_view kLookedUp[] = {kCashTxt,  kRetryBtn,        kPlayTxtPath,
                                                 kCurrency, kCurrencyTxtPath, kGarageBtn};
}  // namespace game_over_screen

void BuildGameOver(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddGameOverTexts(GameScreens& screens);
