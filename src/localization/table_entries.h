#pragma once
// A string table's entries as the game reads them: per child of the root, in
// file order, the Text of its first child element (the key, with its "^")
// and of its second (the value). The localizer and the checker share this,
// so the checker shows translators what the game will show.
//
// The texts are views, not copies: of the document's stored texts, whose
// buffer the entries share, or of texts made for nodes built in code. Either
// way they stay valid as long as the entries do, whatever becomes of the
// document.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/quill_xml.h"

namespace localization {

struct TableEntry {
  std::optional<std::string_view> key;    // none when the entry has no first child
  std::optional<std::string_view> value;  // none when it has no second child
};

class TableEntries {
 public:
  TableEntries() = default;
  explicit TableEntries(const QuillXML& root);

  std::vector<TableEntry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<TableEntry>::const_iterator end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

 private:
  std::optional<std::string_view> TextOf(const QuillXML* element);

  std::vector<TableEntry> _entries;
  // What the texts lie in; one buffer for a whole parsed document.
  std::vector<std::shared_ptr<const std::string>> _held;
};

}  // namespace localization
