/*
 * Lays out the settings popup from one table of constants, in two passes. The first creates the
 * panel, its buttons and the component that drives them, records pointers to them, and leaves the
 * panel inactive. The second follows those pointers to hang the texts on the buttons, so it must
 * run after the first. Buttons without a stored pointer are found again by name, which ties the
 * two passes to the same name constants.
 */
#include "game/scene/settings_popup_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "game/settings/settings_screen.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = settings_popup_screen;

// The name is what later lookups under the panel use; the type is the string handed to
// Util::MakeButton.
struct RowButton {
  std::string_view name;
  const char* type;
  double x;
  double y;
};

// Two columns of switches and links over the consent and the debug buttons.
struct SettingsPopupValues {
  const char* panel = "SettingsPopup";
  const char* rowSprite = "settingsButton";  // 2.5 × 0.8 units
  TextValues title = Headline(names::kSettingsTitle, 3.1);
  // Rows are 1.05 units apart (1.9, 0.85, -0.2, -1.25, -2.3), so sprites 0.8 high leave a gap of
  // 0.25. Columns at -1.3 and 1.3 leave 0.1 between sprites 2.5 wide.
  RowButton sound{names::kNoteButton, "toggleAudio", -1.3, 1.9};
  RowButton haptics{names::kHapticsButton, "haptics", 1.3, 1.9};
  RowButton motion{names::kMotionButton, "reducedMotion", -1.3, 0.85};
  RowButton language{names::kLanguageButton, "openLanguagePopup", 1.3, 0.85};
  RowButton privacy{names::kPrivacyButton, "privacy", -1.3, -0.2};
  RowButton terms{names::kTermsButton, "terms", 1.3, -0.2};
  RowButton gdpr{names::kGdprButton, "gdprSettings", 0, -1.25};
  RowButton debugMenu{names::kDebugMenuButton, "debugOpen", 0, -2.3};
  TextValues label{names::kLabel, 24, 0.01, {240, 72}};
  // Only a developer opens the debug menu, so its button is not translated.
  const char* debugMenuLabel = "Debug";
  // The hidden read-out button: a clear square in the bottom-left corner.
  RowButton debugView{names::kDebugView, "debugView", -2.2, -4.3};
  const char* debugViewSprite = "square";
  TextValues debugTxt{names::kDebugTxt, 26, -3.5, {500, 50}};
  const char* closeSprite = "backBtn";
  double closeX = 2.25;
  double closeY = 4.35;
};
constexpr SettingsPopupValues kSettingsPopup{};

BaseButton& Place(engine::GameObject& panel, const RowButton& row, const char* sprite) {
  BaseButton& button = Util::MakeButton(&panel, row.type, sprite);
  button.gameObject().SetName(std::string(row.name));
  button.x(row.x);
  button.y(row.y);
  return button;
}

// A null button gives a null text, so a caller that uses the result needs the button to be set.
engine::Text* Label(BaseButton* button) {
  return button ? ScreenText(button->gameObject(), kSettingsPopup.label).txt : nullptr;
}

}  // namespace

void BuildSettingsPopup(engine::GameObject& popups, GameScreens& screens) {
  engine::GameObject& panel = Panel(popups, kSettingsPopup.panel);
  SettingsScreen& settings = panel.AddComponent<SettingsScreen>();
  const char* row = kSettingsPopup.rowSprite;
  settings.noteButton = &Place(panel, kSettingsPopup.sound, row);
  settings.hapticsButton = &Place(panel, kSettingsPopup.haptics, row);
  settings.motionButton = &Place(panel, kSettingsPopup.motion, row);
  // The component keeps no pointer to these three, so the text pass finds them by name.
  Place(panel, kSettingsPopup.language, row);
  Place(panel, kSettingsPopup.privacy, row);
  Place(panel, kSettingsPopup.terms, row);
  settings.gdprBtn = &Place(panel, kSettingsPopup.gdpr, row);
  settings.debugMenuBtn = &Place(panel, kSettingsPopup.debugMenu, row);
  settings.debugMenuBtn->gameObject().SetActive(false);
  BaseButton& debugView = Place(panel, kSettingsPopup.debugView, kSettingsPopup.debugViewSprite);
  // Only the image turns clear; the object stays active, unlike the debug menu's button above.
  debugView._img->color.a = 0;
  BaseButton& close = Util::MakeButton(&panel, std::string(names::kClose), kSettingsPopup.closeSprite);
  close.gameObject().SetName(std::string(names::kClose));
  close.x(kSettingsPopup.closeX);
  close.y(kSettingsPopup.closeY);
  // Takes the overlay as it is now, so MaxOverlay has to be set before this call.
  settings.overlay = screens.MaxOverlay;
  screens.SettingsPopup = &panel;
  screens.settingsScreen = &settings;
  panel.SetActive(false);
}

void AddSettingsPopupTexts(GameScreens& screens) {
  SettingsScreen& settings = *screens.settingsScreen;
  engine::GameObject& panel = *screens.SettingsPopup;
  settings.settingsTitle = ScreenText(panel, kSettingsPopup.title).txt;
  Label(settings.noteButton);
  Label(settings.hapticsButton);
  Label(settings.motionButton);
  for (std::string_view name : {names::kLanguageButton, names::kPrivacyButton, names::kTermsButton})
    Label(panel.Find(name)->GetComponent<BaseButton>());
  // This text is the child that the loop above has just made, so the lookup has to follow it.
  settings.languageText = panel.Find(names::kLanguageTextPath)->GetComponent<engine::Text>();
  Label(settings.gdprBtn);
  Label(settings.debugMenuBtn)->text = kSettingsPopup.debugMenuLabel;
  Txt& debugTxt = ScreenText(panel, kSettingsPopup.debugTxt);
  debugTxt.gameObject().SetActive(false);
  // The component and the screens record share this one text, which starts inactive.
  settings.debugTxt = debugTxt.txt;
  screens.debugTxt = debugTxt.txt;
}
