#pragma once
// The cash introduction: the mayor needs cash, a vehicle paying its toll, and
// the button that starts the run.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace tolls_popup_screen {
inline constexpr std::string_view kContent = "tollsContent";
inline constexpr std::string_view kTolls0 = "tolls0";
inline constexpr std::string_view kTolls0Path = "tollsContent/tolls0";
static_assert(IsChildPath(kTolls0Path, kContent, kTolls0));
inline constexpr std::string_view kTolls1 = "tolls1";
inline constexpr std::string_view kTolls1Path = "tollsContent/tolls1";
static_assert(IsChildPath(kTolls1Path, kContent, kTolls1));
inline constexpr std::string_view kContinueBtn = "tollsContinue";
inline constexpr std::string_view kContinueBtnPath = "tollsContent/tollsContinue";
static_assert(IsChildPath(kContinueBtnPath, kContent, kContinueBtn));
inline constexpr std::string_view kContinueTxt = "continueTxt";  // the button's label
inline constexpr std::string_view kContinueTxtPath = "tollsContent/tollsContinue/continueTxt";
static_assert(IsChildPath(kContinueTxtPath, kContinueBtnPath, kContinueTxt));
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {kTolls0Path, kTolls1Path, kContinueTxtPath};
}  // namespace tolls_popup_screen

// Builds the popup hidden.
void BuildTollsPopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddTollsPopupTexts(GameScreens& screens);
