#pragma once
// The continue offer after a crash: the headline on a ribbon and, on a card,
// the countdown bar, the heart button with the hearts left and the pulsing
// video button.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace continue_screen {
inline constexpr std::string_view kHeartContinueTxt = "heartContinueTxt";
inline constexpr std::string_view kTapToContinue = "tapToContinue";
inline constexpr std::string_view kContinueTxt = "continueTxt";  // the button's label
inline constexpr std::string_view kContinueTxtPath = "tapToContinue/continueTxt";
static_assert(IsChildPath(kContinueTxtPath, kTapToContinue, kContinueTxt));
inline constexpr std::string_view kHeartButton = "heartButton";
inline constexpr std::string_view kHeartTxt = "heartTxt";  // "x" and the hearts left, on the heart button
inline constexpr std::string_view kHeartTxtPath = "heartButton/heartTxt";
static_assert(IsChildPath(kHeartTxtPath, kHeartButton, kHeartTxt));
// The countdown: its horizontal scale is the share of the offer's time left.
inline constexpr std::string_view kFillImage = "FillImage";
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {kHeartContinueTxt, kTapToContinue, kContinueTxtPath,
                                                 kHeartButton,      kHeartTxtPath,  kFillImage};
}  // namespace continue_screen

void BuildContinuePopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddContinueTexts(GameScreens& screens);
