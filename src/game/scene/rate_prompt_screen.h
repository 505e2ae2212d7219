#pragma once
// The rate prompt: a card of stars with a title and a message, the button
// that takes the player to the game's store page and the one that puts it off.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace rate_prompt_screen {
inline constexpr std::string_view kTitle = "rateTitle";
inline constexpr std::string_view kMessage = "rateMessage";
inline constexpr std::string_view kRateButton = "rateButton";
inline constexpr std::string_view kRateTxt = "rateTxt";  // the rate button's label
inline constexpr std::string_view kRateTxtPath = "rateButton/rateTxt";
static_assert(IsChildPath(kRateTxtPath, kRateButton, kRateTxt));
inline constexpr std::string_view kLaterButton = "laterButton";
inline constexpr std::string_view kLaterTxt = "laterTxt";  // the later button's label
inline constexpr std::string_view kLaterTxtPath = "laterButton/laterTxt";
static_assert(IsChildPath(kLaterTxtPath, kLaterButton, kLaterTxt));
// Every name the controller looks up under the prompt.
inline constexpr std::string_view kLookedUp[] = {kTitle,       kMessage,     kRateButton,
                                                 kRateTxtPath, kLaterButton, kLaterTxtPath};
}  // namespace rate_prompt_screen

// Builds the prompt hidden.
void BuildRatePrompt(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddRatePromptTexts(GameScreens& screens);
