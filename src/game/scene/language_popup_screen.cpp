/*
 * Builds the language picker from a table of eight codes and labels. Each code is matched to its
 * localization entry, which supplies the button's type and name, its font and the popup field its
 * image goes into. The finished component is stored in screens.languagePopup and closed.
 */
#include "game/scene/language_popup_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "localization/language_popup.h"
#include "localization/languages.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {

// Each language names itself, so a player who cannot read the current one finds theirs.
struct Choice {
  // Has to be a code that FindLanguage knows, since the build loop dereferences the result
  // directly.
  std::string_view code;
  const char* name;
};

constexpr Choice kChoices[] = {
    {"eng", "English"}, {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"},
    {"ru", "Русский"},  {"zh", "中文"},     {"ja", "日本語"},   {"ko", "한국어"},
};

// The choices stand in two columns, top row first.
struct LanguagePopupValues {
  const char* panel = "LanguagePopup";
  const char* choiceSprite = "buttonBkgd";
  double columnX = 1.1;
  double topRowY = 1.5;
  double rowPitch = 0.95;
  int labelFontSize = 34;
  engine::Vec2 labelBox{190, 72};
  const char* close = "closeLanguage";  // its name and its type
  const char* closeSprite = "backBtn";
  double closeX = 2.1;
  double closeY = 4.1;
};
constexpr LanguagePopupValues kLanguagePopup{};

}  // namespace

void BuildLanguagePopup(engine::GameObject& popups, GameScreens& screens) {
  engine::GameObject& panel = Panel(popups, kLanguagePopup.panel);
  LanguagePopup& popup = panel.AddComponent<LanguagePopup>();
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    const localization::Language& language = *localization::FindLanguage(kChoices[i].code);
    BaseButton& button =
        Util::MakeButton(&panel, std::string(language.buttonType), kLanguagePopup.choiceSprite);
    button.gameObject().SetName(std::string(language.buttonType));
    // Even indexes go to the left column and odd ones to the right. Index 3, Deutsch, gets x = 1.1
    // and, with 3 / 2 = 1, y = 1.5 - 0.95 = 0.55.
    button.x(i % 2 == 0 ? -kLanguagePopup.columnX : kLanguagePopup.columnX);
    button.y(kLanguagePopup.topRowY - kLanguagePopup.rowPitch * static_cast<double>(i / 2));
    button.text(kChoices[i].name);
    // The font comes from the button's own language, not the one in use, because the labels span
    // several scripts.
    button.txt->txt->font = std::string(language.font);
    button.txt->txt->fontSize = kLanguagePopup.labelFontSize;
    button.txt->trans()->SetSize(kLanguagePopup.labelBox);
    // ButtonOf gives a pointer to member, so this fills the popup's field for this language.
    popup.*LanguagePopup::ButtonOf(language.code) = button._img;
  }
  BaseButton& close = Util::MakeButton(&panel, kLanguagePopup.close, kLanguagePopup.closeSprite);
  close.gameObject().SetName(kLanguagePopup.close);
  close.x(kLanguagePopup.closeX);
  close.y(kLanguagePopup.closeY);
  screens.languagePopup = &popup;
  // Comes after the loop, so the popup is closed with all its button images already set.
  popup.Close();
}
