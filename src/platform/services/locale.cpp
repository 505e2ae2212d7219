/*
 * SystemLanguage takes a locale name from the override or, without one, from the environment, and
 * LanguageOf reduces it to a lower-case language code.
 */
#include "platform/services/locale.h"

#include <cctype>
#include <cstdlib>

namespace platform::locale {
namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> localeName;
  return localeName;
}

}  // namespace

// Stops at the first character that is not a letter: "en_US.UTF-8" gives "en". "C.UTF-8" gives
// "c", which names no language and becomes an empty string.
std::string LanguageOf(const std::string& localeName) {
  std::string language;
  for (char c : localeName) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return language == "c" || language == "posix" ? std::string() : language;
}

std::string SystemLanguage() {
  // An override decides even when it yields no language; setting nullopt returns to the
  // environment.
  if (Override()) return LanguageOf(*Override());
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable settles it: LC_ALL=C gives an empty result even when LANG is
    // fr_FR.
    if (value && *value) return LanguageOf(value);
  }
  return {};
}

void SetSystemLanguage(std::optional<std::string> localeName) { Override() = std::move(localeName); }

}  // namespace platform::locale
