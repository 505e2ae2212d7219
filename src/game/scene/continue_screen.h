#pragma once
// The continue offer after a crash: a headline over a pulsing button.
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
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {kHeartContinueTxt, kTapToContinue, kContinueTxtPath};
}  // namespace continue_screen

void BuildContinuePopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddContinueTexts(GameScreens& screens);
