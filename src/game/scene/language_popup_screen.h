#pragma once
// The language picker screen: a title, one button per language labelled in
// that language and its own script, and a close button.
#include <string_view>

namespace engine {
class GameObject;
}
struct GameScreens;

namespace language_popup_screen {
inline constexpr std::string_view kLanguageTitle = "languageTitle";
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {kLanguageTitle};
}  // namespace language_popup_screen

// Builds the picker closed.
void BuildLanguagePopup(engine::GameObject& popups, GameScreens& screens);
