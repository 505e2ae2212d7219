#include "game/settings/settings_screen.h"

#include "engine/engine.h"
#include "persistence/pd.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {

constexpr double kOffAlpha = 0.5;

void ShowState(BaseButton* button, bool on) {
  if (button && button->_img) button->_img->color = Util::GetColor("FFFFFF", on ? 1 : kOffAlpha);
}

}  // namespace

void SettingsScreen::UpdateHaptics() { ShowState(hapticsButton, pd::saveData().haptics); }

void SettingsScreen::UpdateAudio() {
  const bool on = pd::saveData().audioEnabled;
  engine().audio().SetPaused(!on);
  ShowState(noteButton, on);
}
