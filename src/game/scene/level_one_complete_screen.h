#pragma once
// The first level's celebration: a large check mark and a burst of stars over
// the dimmed board.
namespace engine {
class GameObject;
}
struct GameScreens;

// Builds it hidden.
void BuildLevelOneComplete(engine::GameObject& popups, GameScreens& screens);
