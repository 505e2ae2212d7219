// Outside XML through the pull reader: every node and attribute, and the
// markup it rebuilds, which must read back to itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/xml/input_guard.h"
#include "platform/xml/reader.h"

namespace {

// The rebuilt markup of the whole document; none when it is refused.
std::optional<std::string> ReadAll(std::string_view text) {
  try {
    platform::xml::Reader reader(text, "fuzz.xml");
    while (reader.Read()) {
      fuzz::Require(reader.NodeMarkupBegin() <= reader.NodeMarkupEnd(),
                    "a node's markup begins before its end");
      fuzz::Touch(reader.Name());
      fuzz::Touch(reader.Value());
      while (reader.MoveToNextAttribute()) {
        fuzz::Touch(reader.Name());
        fuzz::Touch(reader.Value());
      }
      reader.MoveToElement();
    }
    return *reader.Markup();
  } catch (const platform::xml::Error&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  (void)platform::xml::FindDocumentType(text);
  (void)platform::xml::PositionAt(text, size / 2);
  const auto markup = ReadAll(text);
  if (!markup) return 0;
  fuzz::Require(ReadAll(*markup) == markup, "the rebuilt markup reads back to itself");
  return 0;
}
