#include "platform/xml/markup.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform::xml {
namespace {

struct TextEscapes {
  static constexpr std::string_view specials = "&<>\r";
  static constexpr const char* Reference(char c) {
    switch (c) {
      case '&': return "&amp;";
      case '<': return "&lt;";
      case '>': return "&gt;";
      case '\r': return "&#13;";
      default: return nullptr;
    }
  }
};

struct AttributeEscapes {
  static constexpr std::string_view specials = "&<>\r\"\t\n";
  static constexpr const char* Reference(char c) {
    switch (c) {
      case '"': return "&quot;";
      case '\t': return "&#9;";
      case '\n': return "&#10;";
      default: return TextEscapes::Reference(c);
    }
  }
};

template <class Escapes>
constexpr std::array<bool, 256> NeedsReference() {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] = Escapes::Reference(static_cast<char>(c)) != nullptr;
  return table;
}

// The word test below goes by the list, the rest by the references: they
// must name the same characters.
template <class Escapes>
constexpr bool ListsEverySpecial() {
  const std::array<bool, 256> table = NeedsReference<Escapes>();
  int listed = 0;
  for (char c : Escapes::specials) listed += table[static_cast<unsigned char>(c)];
  int all = 0;
  for (bool needed : table) all += needed;
  return listed == all && listed == static_cast<int>(Escapes::specials.size());
}
static_assert(ListsEverySpecial<TextEscapes>() && ListsEverySpecial<AttributeEscapes>());

constexpr std::uint64_t kLowBits = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether one of the eight bytes of word is a special: the zero-byte test of
// word ^ c for each of them.
template <class Escapes>
bool HoldsSpecial(std::uint64_t word) {
  std::uint64_t zeros = 0;
  for (char c : Escapes::specials) {
    const std::uint64_t diff = word ^ (kLowBits * static_cast<unsigned char>(c));
    zeros |= (diff - kLowBits) & ~diff & kHighBits;
  }
  return zeros != 0;
}

// Most text needs no reference: eight bytes at a time are passed over while
// none is special, the rest one by one.
template <class Escapes>
std::size_t FindSpecial(std::string_view text, std::size_t from) {
  static constexpr std::array<bool, 256> needsReference = NeedsReference<Escapes>();
  for (std::uint64_t word; from + sizeof word <= text.size(); from += sizeof word) {
    std::memcpy(&word, text.data() + from, sizeof word);
    if (HoldsSpecial<Escapes>(word)) break;
  }
  while (from < text.size() && !needsReference[static_cast<unsigned char>(text[from])]) ++from;
  return from;
}

template <class Escapes>
void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t plain = 0;;) {
    const std::size_t special = FindSpecial<Escapes>(text, plain);
    out.append(text.data() + plain, special - plain);
    if (special == text.size()) return;
    out += Escapes::Reference(text[special]);
    plain = special + 1;
  }
}

}  // namespace

void AppendEscapedText(std::string& out, std::string_view text) { AppendEscaped<TextEscapes>(out, text); }

void AppendEscapedAttribute(std::string& out, std::string_view value) {
  AppendEscaped<AttributeEscapes>(out, value);
}

void AppendCData(std::string& out, std::string_view text) {
  constexpr std::string_view kEnd = "]]>";
  out += "<![CDATA[";
  for (std::size_t at = text.find(kEnd); at != std::string_view::npos; at = text.find(kEnd)) {
    out += text.substr(0, at + 2);
    out += "]]><![CDATA[";
    text.remove_prefix(at + 2);
  }
  out += text;
  out += kEnd;
}

}  // namespace platform::xml
