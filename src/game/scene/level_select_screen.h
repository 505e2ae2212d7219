#pragma once
// The level select: two tabs of board entries in scroll views, and the button
// back to the game-over screen. The entries are copies of the "LevelEntry"
// template, made when the screen first opens.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine
struct GameScreens;
class BaseObj;

namespace level_select_screen {
inline constexpr std::string_view kEntryTemplate = "LevelEntry";
inline constexpr std::string_view kRegularTab = "regularTab";
inline constexpr std::string_view kTxtRegular = "txtRegular";
inline constexpr std::string_view kTxtRegularPath = "regularTab/txtRegular";
inline constexpr std::string_view kExclusiveTab = "exclusiveTab";
inline constexpr std::string_view kTxtExclusive = "txtExclusive";
inline constexpr std::string_view kTxtExclusivePath = "exclusiveTab/txtExclusive";
static_assert(IsChildPath(kTxtRegularPath, kRegularTab, kTxtRegular));
static_assert(IsChildPath(kTxtExclusivePath, kExclusiveTab, kTxtExclusive));
inline constexpr std::string_view kBack = "levelSelectBack";
// Every name the controller looks up under the screen.
inline constexpr std::string_view kLookedUp[] = {kTxtRegularPath, kTxtExclusivePath, kBack};

// Shows the board's picture, or a plain tile while the board has none yet.
void ShowEntryPicture(BaseObj& image, const engine::Resources& resources, int boardId);
}  // namespace level_select_screen

// Builds the screen hidden, on the regular tab.
void BuildLevelSelect(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddLevelSelectTexts(GameScreens& screens);
