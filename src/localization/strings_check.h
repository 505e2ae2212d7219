#pragma once
// The string table checker behind zoomtown-strings, as a function so tests
// can run it.
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "localization/quill_xml.h"

namespace localization {

// The table's entries as the localizer reads them: per child of the root,
// the Text of its first child element as "key" and of its second as
// "value"; null where an entry lacks that element.
nlohmann::ordered_json EntriesJson(const QuillXML& root);

// The whole tree: name, attributes in document order, the stored text
// ("_text", null when none) and children.
nlohmann::ordered_json TreeJson(const QuillXML& node);

// zoomtown-strings [--tree] FILE...: one JSON object per file and line on
// out; for a file that fails, "file:line:column: reason" on err as well.
// Returns 0 when every file parsed, 1 when one did not, 2 on a usage error.
int RunStringsCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace localization
