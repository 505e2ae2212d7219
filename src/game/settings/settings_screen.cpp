/*
 * Shows and hides the settings popup, freezing game time through the clock's timeScale, and
 * repaints its switches at full or half opacity. Sound and haptics are read from the save record,
 * reduced motion from the engine. Opening repaints no switch; each Update method does that for its
 * own when called.
 */
#include "game/settings/settings_screen.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "persistence/pd.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {

constexpr double kOffAlpha = 0.5;

void ShowState(BaseButton* button, bool on) {
  if (button && button->_img) button->_img->color = Util::GetColor("FFFFFF", on ? 1 : kOffAlpha);
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SettingsScreen::Open() {
  gameObject().SetActive(true);
  engine().clock().timeScale = 0;
  SetShown(overlay, false);
  if (gdprBtn) gdprBtn->gameObject().SetActive(gv::consentRegion);
}

void SettingsScreen::Close() {
  gameObject().SetActive(false);
  // Sets 1 rather than the scale found at Open, so any other scale in force before is not
  // restored.
  engine().clock().timeScale = 1;
  SetShown(overlay, true);
}

void SettingsScreen::UpdateHaptics() { ShowState(hapticsButton, pd::saveData().haptics); }

void SettingsScreen::UpdateAudio() {
  const bool on = pd::saveData().audioEnabled;
  engine().audio().SetPaused(!on);
  ShowState(noteButton, on);
}

void SettingsScreen::UpdateMotion() { ShowState(motionButton, engine().reducedMotion); }
