/*
 * Builds the canvas that carries the help and settings buttons, which sit at the same height,
 * mirrored at x = 2.25 and -2.25. The canvas and the help button are stored in screens for other
 * code to show or hide.
 */
#include "game/scene/overlay_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {

struct OverlayValues {
  const char* canvas = "MaxOverlay";
  int sortingOrder = 10;  // over the star meter, under the popups
  const char* helpType = "helpBtn";
  const char* helpSprite = "helpBtn";
  double helpX = 2.25;
  double helpY = 4.35;
  // In the other top corner, away from the help.
  const char* settingsType = "openSettings";
  const char* settingsSprite = "settingsBtn";
  double settingsX = -2.25;
  double settingsY = 4.35;
};
constexpr OverlayValues kOverlay{};

}  // namespace

void BuildOverlay(engine::Scene& scene, GameScreens& screens) {
  engine::GameObject& overlay = ScreenCanvas(scene, kOverlay.canvas, kOverlay.sortingOrder);
  BaseButton& help = Util::MakeButton(&overlay, kOverlay.helpType, kOverlay.helpSprite);
  // The type, helpBtn, differs from the name, questionButton, and the controller's lookup goes by
  // the name.
  help.gameObject().SetName(std::string(overlay_screen::kQuestionButton));
  help.x(kOverlay.helpX);
  help.y(kOverlay.helpY);
  BaseButton& settings = Util::MakeButton(&overlay, kOverlay.settingsType, kOverlay.settingsSprite);
  settings.gameObject().SetName(std::string(overlay_screen::kSettingsButton));
  settings.x(kOverlay.settingsX);
  settings.y(kOverlay.settingsY);
  screens.MaxOverlay = &overlay;
  // Kept apart from the canvas, so the help button can be hidden while the settings button stays.
  screens.HelpBtn = &help.gameObject();
  overlay.SetActive(false);
}
