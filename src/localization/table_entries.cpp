/*
 * Collects key and value views from the first two children of each child of the root, while _held
 * keeps the strings behind those views alive.
 */
#include "localization/table_entries.h"

namespace localization {

TableEntries::TableEntries(const QuillXML& root) {
  _entries.reserve(static_cast<std::size_t>(root.NumChildren()));
  for (int i = 0; i < root.NumChildren(); ++i) {
    const QuillXML& entry = *root.GetChildAt(i);
    _entries.push_back({TextOf(entry.GetChildAt(0)), TextOf(entry.GetChildAt(1))});
  }
}

std::optional<std::string_view> TableEntries::TextOf(const QuillXML* element) {
  if (!element) return std::nullopt;
  const std::shared_ptr<const std::string>& buffer = element->StoredTextBuffer();
  if (!buffer) {
    // No stored text: the serialised children, kept here.
    _held.push_back(std::make_shared<const std::string>(element->Text()));
    return *_held.back();
  }
  // Comparing with the last held buffer alone avoids repeats while successive texts share one; a
  // repeat would only cost another pointer.
  if (_held.empty() || _held.back() != buffer) _held.push_back(buffer);
  return element->StoredText();
}

}  // namespace localization
