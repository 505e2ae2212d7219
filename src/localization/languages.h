#pragma once
// The eight languages of the game: code, the font of its script, the button
// type that picks it, and the system language that maps to it.
#include <array>
#include <string>
#include <string_view>

#include "ui/display/fonts.h"

namespace localization {

struct Language {
  std::string_view code;
  std::string_view font;
  std::string_view buttonType;
  std::string_view systemLanguage;  // ISO 639-1; empty for the default
};

inline constexpr std::string_view kDefaultLanguage = "eng";

inline constexpr std::array<Language, 8> kLanguages{{
    {"eng", Fonts::Base, "setLanguageENG", ""},
    {"es", Fonts::Base, "setLanguageES", "es"},
    {"fr", Fonts::Base, "setLanguageFR", "fr"},
    {"de", Fonts::Base, "setLanguageDE", "de"},
    {"ru", Fonts::Base, "setLanguageRU", "ru"},
    {"zh", Fonts::ZH, "setLanguageZH", "zh"},
    {"ja", Fonts::JP, "setLanguageJA", "ja"},
    {"ko", Fonts::KR, "setLanguageKO", "ko"},
}};

// nullptr when code is none of the eight.
const Language* FindLanguage(std::string_view code);
// nullptr when type picks no language.
const Language* LanguageOfButton(std::string_view type);
// Fonts::Base for a code that is none of the eight.
std::string_view FontOf(std::string_view code);
// The code for a system language (LanguageOf's form); English for any other.
std::string CodeForSystemLanguage(std::string_view systemLanguage);

}  // namespace localization
