// A string table file from anywhere, as the localizer reads it (any byte-order
// mark, then the entries) and as the table checker shows it to translators.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "localization/quill_xml.h"
#include "localization/strings_check.h"
#include "localization/table_entries.h"
#include "localization/text_decoding.h"
#include "platform/xml/xml_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const localization::QuillXML table(localization::DecodeText(fuzz::AsText(data, size)));
    for (const localization::TableEntry& entry : localization::TableEntries(table)) {
      if (entry.key) fuzz::Touch(*entry.key);
      if (entry.value) fuzz::Touch(*entry.value);
    }
  } catch (const platform::xml::Error&) {
  }
  const std::string file = fuzz::WriteScratch("pz_fuzz_str.xml", data, size).string();
  for (const bool tree : {false, true}) {
    std::ostringstream out, err;
    const int status = localization::RunStringsCheck(tree ? std::vector<std::string>{"--tree", file}
                                                          : std::vector<std::string>{file},
                                                     out, err);
    fuzz::Require(status == 0 || status == 1, "the checker says whether the table parsed");
  }
  return 0;
}
