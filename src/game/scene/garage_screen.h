#pragma once
// The garage: its title, the cash, the back button, the scrolling grid the
// controller fills with one "garageEntry" per vehicle type, and the guided
// first purchase's hand and bubble.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace garage_screen {
inline constexpr std::string_view kTitle = "title";
inline constexpr std::string_view kBackBtn = "garageBack";
inline constexpr std::string_view kBubble = "tutorialBubble";
inline constexpr std::string_view kTutorialTxt = "tutorialTxt";
inline constexpr std::string_view kTutorialTxtPath = "tutorialBubble/tutorialTxt";
static_assert(IsChildPath(kTutorialTxtPath, kBubble, kTutorialTxt));
// The template of one grid entry, and the button type it reports.
inline constexpr std::string_view kEntry = "garageEntry";
// Grid placement: two columns, rows down from the top left.
inline constexpr float kEntryX = 1.13f;
inline constexpr float kFirstRowY = 4.5f;
inline constexpr float kRowStep = 1.4f;
// Every name the controller looks up under the screen.
inline constexpr std::string_view kLookedUp[] = {kTitle, kBackBtn, kTutorialTxtPath};
}  // namespace garage_screen

// Builds the screen hidden and registers the entry template.
void BuildGarage(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddGarageTexts(GameScreens& screens);
