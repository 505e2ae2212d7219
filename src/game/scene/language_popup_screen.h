#pragma once
// The language picker screen: one button per language labelled in that
// language and its own script, and a close button.
#include <string_view>

namespace engine {
class GameObject;
}
struct GameScreens;

// Builds the picker closed.
void BuildLanguagePopup(engine::GameObject& popups, GameScreens& screens);
