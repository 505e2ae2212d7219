#pragma once
// The how-to-play popup: a title, two lines of advice and the button that
// closes it, where the help button was.
#include <string_view>

namespace engine {
class GameObject;
}
struct GameScreens;

namespace help_screen {
inline constexpr std::string_view kHelpTitle = "helpTitle";
inline constexpr std::string_view kHelp0 = "help0";
inline constexpr std::string_view kHelp1 = "help1";
inline constexpr std::string_view kCloseHelp = "closeHelp";
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {kHelpTitle, kHelp0, kHelp1, kCloseHelp};
}  // namespace help_screen

void BuildHelpPopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddHelpTexts(GameScreens& screens);
