#include "localization/table_entries.h"

namespace localization {
namespace {

std::optional<std::string> TextOf(const QuillXML* element) {
  return element ? std::optional<std::string>(element->Text()) : std::nullopt;
}

}  // namespace

std::vector<TableEntry> TableEntries(const QuillXML& root) {
  std::vector<TableEntry> entries;
  entries.reserve(static_cast<std::size_t>(root.NumChildren()));
  for (int i = 0; i < root.NumChildren(); ++i) {
    const QuillXML& entry = *root.GetChildAt(i);
    entries.push_back({TextOf(entry.GetChildAt(0)), TextOf(entry.GetChildAt(1))});
  }
  return entries;
}

}  // namespace localization
