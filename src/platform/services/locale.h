#pragma once
// The device's system language. The desktop reads it from the POSIX locale
// variables; a run may set it instead (the command line's --lang).
#include <optional>
#include <string>

namespace platform::locale {

// The language part of a locale name, lower case: "zh" for "zh_TW.UTF-8",
// "pt" for "pt-BR"; empty for "C", "POSIX" or nothing.
std::string LanguageOf(const std::string& localeName);

// LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty),
// unless a run set the language: then that one.
std::string SystemLanguage();

// std::nullopt goes back to the environment.
void SetSystemLanguage(std::optional<std::string> localeName);

}  // namespace platform::locale
