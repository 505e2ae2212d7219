#pragma once
// The level-complete panel: the mayor's thanks over the level's number, the
// counted cash on a card, and the single and the video collect.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace complete_popup_screen {
inline constexpr std::string_view kContent = "completeContent";
inline constexpr std::string_view kMayorMain = "mayorMain";
inline constexpr std::string_view kMayorMainPath = "completeContent/mayorMain";
static_assert(IsChildPath(kMayorMainPath, kContent, kMayorMain));
inline constexpr std::string_view kNiceJob = "niceJob";
inline constexpr std::string_view kNiceJobPath = "completeContent/mayorMain/niceJob";
static_assert(IsChildPath(kNiceJobPath, kMayorMainPath, kNiceJob));
inline constexpr std::string_view kMayorTxt = "mayorTxt";
inline constexpr std::string_view kMayorTxtPath = "completeContent/mayorMain/mayorTxt";
static_assert(IsChildPath(kMayorTxtPath, kMayorMainPath, kMayorTxt));
inline constexpr std::string_view kTxtCollected = "txtCollected";
inline constexpr std::string_view kTxtCollectedPath = "completeContent/txtCollected";
static_assert(IsChildPath(kTxtCollectedPath, kContent, kTxtCollected));
inline constexpr std::string_view kX1Button = "x1Button";
inline constexpr std::string_view kX1ButtonPath = "completeContent/x1Button";
static_assert(IsChildPath(kX1ButtonPath, kContent, kX1Button));
inline constexpr std::string_view kX1Txt = "x1Txt";  // the single collect's label
inline constexpr std::string_view kX1TxtPath = "completeContent/x1Button/x1Txt";
static_assert(IsChildPath(kX1TxtPath, kX1ButtonPath, kX1Txt));
inline constexpr std::string_view kX2Button = "x2Button";
inline constexpr std::string_view kX2ButtonPath = "completeContent/x2Button";
static_assert(IsChildPath(kX2ButtonPath, kContent, kX2Button));
inline constexpr std::string_view kX2Txt = "x2Txt";  // the video collect's label
inline constexpr std::string_view kX2TxtPath = "completeContent/x2Button/x2Txt";
static_assert(IsChildPath(kX2TxtPath, kX2ButtonPath, kX2Txt));
// Every name the controller looks up under the panel.
inline constexpr std::string_view kLookedUp[] = {kNiceJobPath, kMayorTxtPath, kTxtCollectedPath, kX1TxtPath,
                                                 kX2TxtPath};
}  // namespace complete_popup_screen

// Builds the panel hidden.
void BuildCompletePopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddCompletePopupTexts(GameScreens& screens);
