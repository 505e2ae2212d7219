#pragma once
// The language the browser asks pages for, as a locale name ("en-US").
#include <optional>
#include <string>

namespace platform::web {

// navigator.language; nothing when the browser tells none.
std::optional<std::string> BrowserLanguage();

}  // namespace platform::web
