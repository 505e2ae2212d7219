// Outside XML as a document: parsed, walked, every attribute converted, every
// stored text parsed again as a fragment, and written out, which must parse
// back to the same document.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "localization/quill_xml.h"
#include "platform/xml/xml_error.h"

namespace {

using localization::QuillXML;

// Each conversion may refuse the value; none may do worse.
void ConvertAttributes(const QuillXML& node) {
  for (const auto& [key, value] : node.Attributes()) {
    try {
      (void)node.GetAttribute<bool>(key);
    } catch (const platform::xml::Error&) {
    }
    try {
      (void)node.GetAttribute<std::int64_t>(key);
    } catch (const platform::xml::Error&) {
    }
    try {
      (void)node.GetAttribute<double>(key);
    } catch (const platform::xml::Error&) {
    }
  }
  (void)node.GetAttributeNames();
}

void Walk(const QuillXML& node) {
  ConvertAttributes(node);
  if (const auto stored = node.StoredText()) {
    QuillXML fragment;
    fragment.ParseInnerXML(*stored);
    fuzz::Touch(fragment.Text());
  }
  for (int i = 0; i < node.NumChildren(); ++i) Walk(*node.GetChildAt(i));
}

std::optional<std::string> Written(std::string_view text) {
  try {
    const QuillXML document(text);
    Walk(document);
    return document.ToXMLString();
  } catch (const platform::xml::Error&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto written = Written(fuzz::AsText(data, size));
  if (!written) return 0;
  fuzz::Require(Written(*written) == written, "a written document parses back to the same document");
  return 0;
}
