#pragma once
// Walking UTF-8 text one code point at a time.
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at byte `at`, which moves past it; a malformed or
// cut-off sequence reads as one U+FFFD per bad byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace engine
