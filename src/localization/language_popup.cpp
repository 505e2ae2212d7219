/*
 * Paints the language picker from a table that pairs each code with a member pointer to its
 * button's image, so one loop serves all the buttons. Opening repaints as well, which picks up a
 * language saved since the last time.
 */
#include "localization/language_popup.h"

#include <array>
#include <utility>

#include "engine/scene/game_object.h"
#include "persistence/pd.h"
#include "ui/util/util.h"

namespace {

using Field = engine::Image* LanguagePopup::*;

// A new language needs a row here besides its field; without one its button is neither repainted
// nor highlighted.
constexpr std::array<std::pair<std::string_view, Field>, 8> kButtons{{
    {"eng", &LanguagePopup::engBtn},
    {"es", &LanguagePopup::esBtn},
    {"fr", &LanguagePopup::frBtn},
    {"zh", &LanguagePopup::zhBtn},
    {"ja", &LanguagePopup::jaBtn},
    {"de", &LanguagePopup::deBtn},
    {"ru", &LanguagePopup::ruBtn},
    {"ko", &LanguagePopup::koBtn},
}};

}  // namespace

Field LanguagePopup::ButtonOf(std::string_view code) {
  for (const auto& [buttonCode, field] : kButtons)
    if (buttonCode == code) return field;
  return nullptr;
}

void LanguagePopup::Open() {
  gameObject().SetActive(true);
  SetLanguage();
}

void LanguagePopup::SetLanguage() {
  // The tutorial pictures already follow every change of language (game::SetLanguage).
  for (const auto& [code, field] : kButtons) (this->*field)->color = Util::GetColor("28B9FF", 1);
  // Must follow the loop, which would paint over the highlight. An unknown code gives a null
  // member pointer, which tests false.
  if (const Field current = ButtonOf(pd::saveData().activeLanguage)) (this->*current)->color = Util::GetColor("FFD5F4", 1);
}

void LanguagePopup::Close() { gameObject().SetActive(false); }
