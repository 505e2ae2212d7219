/*
 * Looks languages up in the fixed table by code, button type or system language, through one
 * linear search that takes the column as a member pointer. Results point into that static table,
 * so callers may keep them and never free them.
 */
#include "localization/languages.h"

#include <algorithm>

namespace localization {
namespace {

template <class Field>
const Language* FindBy(Field field, std::string_view value) {
  const auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                               [&](const Language& language) { return language.*field == value; });
  return it == kLanguages.end() ? nullptr : &*it;
}

}  // namespace

const Language* FindLanguage(std::string_view code) { return FindBy(&Language::code, code); }

const Language* LanguageOfButton(std::string_view type) { return FindBy(&Language::buttonType, type); }

std::string_view FontOf(std::string_view code) {
  const Language* language = FindLanguage(code);
  return language ? language->font : Fonts::Base;
}

std::string CodeForSystemLanguage(std::string_view systemLanguage) {
  // An empty name skips the search and takes the default. Otherwise "de" gives "de", while "pt",
  // which no row has, gives "eng".
  const Language* language = systemLanguage.empty() ? nullptr : FindBy(&Language::systemLanguage, systemLanguage);
  return std::string(language ? language->code : kDefaultLanguage);
}

}  // namespace localization
