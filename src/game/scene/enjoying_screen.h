#pragma once
// The popup that asks whether the player enjoys the game: a question and a
// yes and a no button.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace enjoying_screen {
inline constexpr std::string_view kEnjoyMain = "enjoyMain";
inline constexpr std::string_view kEnjoyingYes = "EnjoyingYes";
inline constexpr std::string_view kYesEnjoy = "yesEnjoy";  // the yes button's label
inline constexpr std::string_view kYesEnjoyPath = "EnjoyingYes/yesEnjoy";
static_assert(IsChildPath(kYesEnjoyPath, kEnjoyingYes, kYesEnjoy));
inline constexpr std::string_view kEnjoyingNo = "EnjoyingNo";
inline constexpr std::string_view kNoEnjoy = "noEnjoy";  // the no button's label
inline constexpr std::string_view kNoEnjoyPath = "EnjoyingNo/noEnjoy";
static_assert(IsChildPath(kNoEnjoyPath, kEnjoyingNo, kNoEnjoy));
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {kEnjoyMain, kYesEnjoyPath, kNoEnjoyPath};
}  // namespace enjoying_screen

// Builds the popup hidden.
void BuildEnjoyingPopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddEnjoyingTexts(GameScreens& screens);
