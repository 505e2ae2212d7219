#pragma once
// A string table's entries as the game reads them: per child of the root, in
// file order, the Text of its first child element (the key, with its "^")
// and of its second (the value). The localizer and the checker share this,
// so the checker shows translators what the game will show.
#include <optional>
#include <string>
#include <vector>

#include "localization/quill_xml.h"

namespace localization {

struct TableEntry {
  std::optional<std::string> key;    // none when the entry has no first child
  std::optional<std::string> value;  // none when it has no second child
};

std::vector<TableEntry> TableEntries(const QuillXML& root);

}  // namespace localization
