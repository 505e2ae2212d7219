#pragma once
// The first-play tutorial: a panel for each of its three stages, the hand
// that points at what to tap and the fireworks of its end. The first two
// panels leave the board to the player's taps; the last holds the button
// that hands over to play.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace tutorial_screen {
inline constexpr std::string_view kTut0a = "tut0a";  // stage 0
inline constexpr std::string_view kTut0b = "tut0b";
inline constexpr std::string_view kTut1a = "tut1a";  // stage 1
inline constexpr std::string_view kTut1b = "tut1b";
inline constexpr std::string_view kTut2a = "tut2a";  // stage 2
inline constexpr std::string_view kTutImage = "tutImage";  // the "excellent" caption's picture
inline constexpr std::string_view kDoneButton = "tutorialDone";
inline constexpr std::string_view kDoneLabel = "doneTxt";
inline constexpr std::string_view kDoneLabelPath = "tutorialDone/doneTxt";
static_assert(IsChildPath(kDoneLabelPath, kDoneButton, kDoneLabel));
// Every name the controller looks up under the stage panels.
inline constexpr std::string_view kLookedUpInStage0[] = {kTut0a, kTut0b};
inline constexpr std::string_view kLookedUpInStage1[] = {kTut1a, kTut1b};
inline constexpr std::string_view kLookedUpInStage2[] = {kTut2a, kTutImage, kDoneButton, kDoneLabelPath};
// The particle effects of the end, beside the last panel.
inline constexpr std::string_view kFireworks[] = {"FireworkRed", "FireworkBlueCluster", "FireworkYellowCluster",
                                                  "FireworkPurple"};
}  // namespace tutorial_screen

void BuildTutorial(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddTutorialTexts(GameScreens& screens);
