/*
 * Turns the raw bytes of a file into UTF-8. DecodeText matches their start against the table of
 * marks; wide text goes to DecodeWide, which reads units through Unit, joins surrogate pairs and
 * hands each code point to AppendUtf8. Text taken as UTF-8 is copied through without a check, with
 * or without a mark.
 */
#include "localization/text_decoding.h"

#include <cstdint>

namespace localization {
namespace {

using namespace std::string_view_literals;

constexpr char32_t kReplacement = 0xFFFD;

struct Encoding {
  std::string_view mark;
  int unitBytes;  // 1 for UTF-8
  bool bigEndian;
};

// UTF-32 first: its little-endian mark begins with the UTF-16 one.
constexpr Encoding kMarked[] = {
    {"\xFF\xFE\x00\x00"sv, 4, false}, {"\x00\x00\xFE\xFF"sv, 4, true}, {"\xEF\xBB\xBF"sv, 1, false},
    {"\xFF\xFE"sv, 2, false},         {"\xFE\xFF"sv, 2, true},
};

// Splits the code point into groups of six bits behind a lead byte: 0x20AC takes the third branch
// and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The most significant byte is shifted in first, so the little-endian bytes 41 00 are read from
// the back and give 0x0041. The caller makes sure that a whole unit is left.
std::uint32_t Unit(std::string_view bytes, std::size_t at, const Encoding& encoding) {
  std::uint32_t unit = 0;
  for (int i = 0; i < encoding.unitBytes; ++i) {
    const int index = encoding.bigEndian ? i : encoding.unitBytes - 1 - i;
    unit = (unit << 8) | static_cast<unsigned char>(bytes[at + index]);
  }
  return unit;
}

std::string DecodeWide(std::string_view bytes, const Encoding& encoding) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t width = encoding.unitBytes;
  std::size_t at = 0;
  for (; at + width <= bytes.size(); at += width) {
    char32_t c = Unit(bytes, at, encoding);
    const bool highSurrogate = width == 2 && c >= 0xD800 && c <= 0xDBFF;
    if (highSurrogate && at + 2 * width <= bytes.size()) {
      const char32_t low = Unit(bytes, at + width, encoding);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For the units D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += width;
      }
    }
    // A surrogate without its partner arrives here unjoined, and AppendUtf8 replaces it.
    AppendUtf8(out, c);
  }
  // Trailing bytes too few for a unit become one replacement character together.
  if (at < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
  for (const Encoding& encoding : kMarked) {
    if (!bytes.starts_with(encoding.mark)) continue;
    const std::string_view body = bytes.substr(encoding.mark.size());
    return encoding.unitBytes == 1 ? std::string(body) : DecodeWide(body, encoding);
  }
  return std::string(bytes);
}

}  // namespace localization
