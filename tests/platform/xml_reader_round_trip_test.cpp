// The rebuilt markup of any well-formed document reads back as that document.
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/reader.h"
#include "platform/xml_documents.h"
#include "platform/xml_node_lines.h"

namespace platform::xml {
namespace {

// The markup is taken after the last Read, when it covers the whole document, and returned as a
// string that outlives the reader.
std::string Rebuilt(std::string_view text) {
  Reader reader(text, "rebuilt");
  while (reader.Read()) {
  }
  return *reader.Markup();
}

class ReaderRoundTrip : public testing::TestWithParam<ExtrasDocument> {};

TEST_P(ReaderRoundTrip, RebuiltMarkupReadsBackAsTheSameNodes) {
  SCOPED_TRACE(GetParam().what);
  const std::string rebuilt = Rebuilt(GetParam().text);
  EXPECT_EQ(Nodes(rebuilt), Nodes(GetParam().text)) << rebuilt;
  // Rebuilding may change the spelling of the source, such as its quotes, but a second pass must
  // change nothing more.
  EXPECT_EQ(Rebuilt(rebuilt), rebuilt);
}

INSTANTIATE_TEST_SUITE_P(Documents, ReaderRoundTrip, testing::ValuesIn(DocumentsWithExtras()),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace platform::xml
