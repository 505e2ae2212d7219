#include "platform/xml/markup.h"

#include <array>

namespace platform::xml {
namespace {

const char* TextReference(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#13;";
    default: return nullptr;
  }
}

const char* AttributeReference(char c) {
  switch (c) {
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    default: return TextReference(c);
  }
}

// Most text needs no reference, so runs of plain characters are found by
// table and appended whole.
template <const char* (*Reference)(char)>
void AppendEscaped(std::string& out, std::string_view text) {
  static const auto needsReference = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = Reference(static_cast<char>(c)) != nullptr;
    return table;
  }();
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!needsReference[static_cast<unsigned char>(text[i])]) continue;
    out.append(text, plain, i - plain);
    out += Reference(text[i]);
    plain = i + 1;
  }
  out.append(text, plain);
}

}  // namespace

void AppendEscapedText(std::string& out, std::string_view text) { AppendEscaped<TextReference>(out, text); }

void AppendEscapedAttribute(std::string& out, std::string_view value) { AppendEscaped<AttributeReference>(out, value); }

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
