#pragma once
// The overlay over play: the help button in the top corner, hidden for a new
// player's first play, and the settings button in the other.
#include <string_view>

namespace engine {
class Scene;
}
struct GameScreens;

namespace overlay_screen {
inline constexpr std::string_view kQuestionButton = "questionButton";
inline constexpr std::string_view kSettingsButton = "settingsButton";
// Every name the controller looks up under the overlay.
inline constexpr std::string_view kLookedUp[] = {kQuestionButton, kSettingsButton};
}  // namespace overlay_screen

// Builds the overlay on its own canvas, hidden until start-up shows it.
void BuildOverlay(engine::Scene& scene, GameScreens& screens);
