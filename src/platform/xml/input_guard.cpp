/*
 * Checks that a reader makes around libxml2: FindDocumentType scans the start of the text for a
 * document type declaration, PositionAt turns the offset it returns into a line and column for the
 * error message, and RefuseExternalEntities installs a loader that yields no input.
 */
#include "platform/xml/input_guard.h"

#include <libxml/parserInternals.h>

namespace platform::xml {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

xmlParserInputPtr RefuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

}  // namespace

std::optional<std::size_t> FindDocumentType(std::string_view text) {
  // Offsets count from the start of the text, mark included: a declaration right after the mark is
  // found at 3.
  std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  // Only comments, processing instructions (the XML declaration among them)
  // and blanks may stand before a document type declaration.
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    std::string_view close;
    if (IsXmlSpace(rest.front())) {
      ++at;
      continue;
    }
    if (rest.starts_with("<!--")) {
      close = "-->";
    } else if (rest.starts_with("<?")) {
      close = "?>";
    } else {
      // The first other content decides, so "<!DOCTYPE" further down, inside an element, isn't
      // looked for.
      return rest.starts_with("<!DOCTYPE") ? std::optional(at) : std::nullopt;
    }
    const std::size_t end = text.find(close, at + 2);
    if (end == std::string_view::npos) return std::nullopt;  // the parser reports it
    at = end + close.size();
  }
  return std::nullopt;
}

void RefuseExternalEntities() { xmlSetExternalEntityLoader(RefuseEntity); }

TextPosition PositionAt(std::string_view text, std::size_t offset) {
  TextPosition position{1, 1};
  for (char c : text.substr(0, offset)) {
    if (c == '\n') {
      ++position.line;
      position.column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++position.column;
    }
  }
  return position;
}

}  // namespace platform::xml
