#pragma once
// The settings popup: the panel that carries the SettingsScreen.
namespace engine {
class GameObject;
}
struct GameScreens;

// Builds the popup hidden.
void BuildSettingsPopup(engine::GameObject& popups, GameScreens& screens);
