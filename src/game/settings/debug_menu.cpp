/*
 * Flips the debug switches and keeps their labels in step, with one shared routine driven by a
 * small table entry per switch.
 */
#include "game/settings/debug_menu.h"

#include <string>

#include "engine/scene/graphic.h"

namespace {

// Member pointers tie a flag to its label without holding a menu; the flag's pointer works on a
// DebugMenu because that class derives from DebugSwitches.
struct Switch {
  bool DebugSwitches::*flag;
  engine::Text* DebugMenu::*label;
  const char* name;
};

constexpr Switch kCollisions{&DebugSwitches::canCollide, &DebugMenu::collisionsTxt, "Collisions"};
constexpr Switch kCanLevel{&DebugSwitches::canLevel, &DebugMenu::noLevelUpTxt, "Can Level Up"};
constexpr Switch kDoubleSpeed{&DebugSwitches::doubleCarSpeed, &DebugMenu::doubleSpeedTxt, "Double Speed"};
constexpr Switch kUI{&DebugSwitches::ui, &DebugMenu::uiTxt, "UI"};

void Label(DebugMenu& menu, const Switch& which) {
  // A label that is not set is skipped, while its flag still flips.
  if (engine::Text* label = menu.*which.label)
    label->text = std::string(which.name) + (menu.*which.flag ? ": On" : ": Off");
}

void Flip(DebugMenu& menu, const Switch& which) {
  menu.*which.flag = !(menu.*which.flag);
  Label(menu, which);
}

}  // namespace

void DebugMenu::ToggleCollisions() { Flip(*this, kCollisions); }
void DebugMenu::ToggleCanLevel() { Flip(*this, kCanLevel); }
void DebugMenu::ToggleDoubleSpeed() { Flip(*this, kDoubleSpeed); }
void DebugMenu::ToggleUI() { Flip(*this, kUI); }

void DebugMenu::LabelAll() {
  for (const Switch& which : {kCollisions, kCanLevel, kDoubleSpeed, kUI}) Label(*this, which);
}
