#include "game/scene/settings_popup_screen.h"

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/settings/settings_screen.h"

namespace {

struct SettingsPopupValues {
  const char* panel = "SettingsPopup";
};
constexpr SettingsPopupValues kSettingsPopup{};

}  // namespace

void BuildSettingsPopup(engine::GameObject& popups, GameScreens& screens) {
  screens.SettingsPopup = &Panel(popups, kSettingsPopup.panel);
  screens.SettingsPopup->AddComponent<SettingsScreen>();
  screens.SettingsPopup->SetActive(false);
}
