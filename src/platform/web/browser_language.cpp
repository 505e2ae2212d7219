#include "platform/web/browser_language.h"

#include <emscripten.h>

#include <array>

// Returns the length the name needs; copies what fits, ended by a zero.
// clang-format off
EM_JS(int, zoomtown_browser_language, (char* out, int size), {
  var name = (typeof navigator !== "undefined" && navigator.language) || "";
  stringToUTF8(name, out, size);
  return lengthBytesUTF8(name);
});
// clang-format on

namespace platform::web {

std::optional<std::string> BrowserLanguage() {
  // Locale names are short; a longer one is no locale name.
  std::array<char, 64> name{};
  const int length = zoomtown_browser_language(name.data(), static_cast<int>(name.size()));
  if (length <= 0 || length >= static_cast<int>(name.size())) return std::nullopt;
  return std::string(name.data(), static_cast<std::size_t>(length));
}

}  // namespace platform::web
