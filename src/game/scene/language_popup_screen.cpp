#include "game/scene/language_popup_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/screen_text.h"
#include "localization/language_popup.h"
#include "localization/languages.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {

// Each language names itself, so a player who cannot read the current one finds theirs.
struct Choice {
  std::string_view code;
  const char* name;
};

constexpr Choice kChoices[] = {
    {"eng", "English"}, {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"},
    {"ru", "Русский"},  {"zh", "中文"},     {"ja", "日本語"},   {"ko", "한국어"},
};

constexpr double kColumnX = 1.1, kTopRowY = 1.5, kRowPitch = 0.95;

}  // namespace

LanguagePopup& BuildLanguagePopup(engine::GameObject& panel) {
  LanguagePopup& popup = panel.AddComponent<LanguagePopup>();
  ScreenText(panel, "languageTitle", 56, 2.7, {500, 90});
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    const localization::Language& language = *localization::FindLanguage(kChoices[i].code);
    BaseButton& button = Util::MakeButton(&panel, std::string(language.buttonType), "buttonBkgd");
    button.gameObject().SetName(std::string(language.buttonType));
    button.x(i % 2 == 0 ? -kColumnX : kColumnX);
    button.y(kTopRowY - kRowPitch * static_cast<double>(i / 2));
    button.text(kChoices[i].name);
    button.txt->txt->font = std::string(language.font);
    button.txt->txt->fontSize = 34;
    button.txt->trans()->SetSize({190, 72});
    popup.*LanguagePopup::ButtonOf(language.code) = button._img;
  }
  BaseButton& close = Util::MakeButton(&panel, "closeLanguage", "backBtn");
  close.gameObject().SetName("closeLanguage");
  close.x(2.1);
  close.y(4.1);
  return popup;
}
