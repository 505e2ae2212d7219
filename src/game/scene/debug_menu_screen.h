#pragma once
// The debug menu: the four switches of the run's rules, each labelled with
// its state, the cash and vehicle grants, and the way back to the settings.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace debug_menu_screen {
inline constexpr std::string_view kCollisions = "debugCollide";
inline constexpr std::string_view kCanLevelUp = "debugCanLevelUp";
inline constexpr std::string_view kDoubleSpeed = "debugDoubleSpeed";
inline constexpr std::string_view kUI = "debugUI";
inline constexpr std::string_view kGiveCash = "debugGiveCash";
inline constexpr std::string_view kUnlockAll = "debugUnlockAll";
inline constexpr std::string_view kClose = "debugClose";
// Each button's label is its child "label".
inline constexpr std::string_view kLabel = "label";
inline constexpr std::string_view kCollisionsTxtPath = "debugCollide/label";
inline constexpr std::string_view kNoLevelUpTxtPath = "debugCanLevelUp/label";
inline constexpr std::string_view kDoubleSpeedTxtPath = "debugDoubleSpeed/label";
inline constexpr std::string_view kUiTxtPath = "debugUI/label";
static_assert(IsChildPath(kCollisionsTxtPath, kCollisions, kLabel));
static_assert(IsChildPath(kNoLevelUpTxtPath, kCanLevelUp, kLabel));
static_assert(IsChildPath(kDoubleSpeedTxtPath, kDoubleSpeed, kLabel));
static_assert(IsChildPath(kUiTxtPath, kUI, kLabel));
// Every name the controller looks up under the menu.
inline constexpr std::string_view kLookedUp[] = {kCollisionsTxtPath, kNoLevelUpTxtPath, kDoubleSpeedTxtPath,
                                                 kUiTxtPath,         kGiveCash,         kUnlockAll,
                                                 kClose};
}  // namespace debug_menu_screen

// Builds the menu closed, every switch labelled as a fresh menu has it.
void BuildDebugMenu(engine::GameObject& popups, GameScreens& screens);
