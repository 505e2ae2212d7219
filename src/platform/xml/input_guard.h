#pragma once
// What keeps outside input from reaching anything but the document itself.
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::xml {

// Offset of a document type declaration in the prolog, if the text has one.
// It is refused before the parser sees it, so no DTD is ever parsed and no
// entity ever declared.
std::optional<std::size_t> FindDocumentType(std::string_view text);

// Makes libxml2 refuse every external entity, DTD and schema it would load,
// process-wide, for any parser and any options. Every reader calls it, so the
// rule holds again even if something else changed the loader.
void RefuseExternalEntities();

struct TextPosition {
  int line;
  int column;
};
// 1-based line and column (in characters) of a byte offset into UTF-8 text.
TextPosition PositionAt(std::string_view text, std::size_t offset);

}  // namespace platform::xml
