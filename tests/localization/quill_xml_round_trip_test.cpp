// Properties of any well-formed document, with comments, instructions, CDATA
// and deep nesting in every place: each stored text reads back as what it was
// cut from, and nothing outside the root changes the tree. (What is written
// reads back too: quill_xml_write_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "localization/quill_xml.h"
#include "localization/strings_check.h"
#include "platform/xml_documents.h"

namespace localization {
namespace {

using platform::xml::ExtrasDocument;

// Parsed again as the content of a new element, every stored text gives the
// same children with the same texts, and no error.
void ExpectStoredTextsReadBack(const QuillXML& node) {
  if (const auto text = node.StoredText()) {
    const engine::log::Capture log;
    QuillXML again;
    again.SetText(*text);
    EXPECT_TRUE(log.lines().empty()) << *text;
    EXPECT_EQ(TreeJson(again)["children"], TreeJson(node)["children"]) << *text;
  }
  for (int i = 0; i < node.NumChildren(); ++i) ExpectStoredTextsReadBack(*node.GetChildAt(i));
}

class QuillXMLStoredTexts : public testing::TestWithParam<ExtrasDocument> {};

TEST_P(QuillXMLStoredTexts, EveryStoredTextReadsBackAsTheSameTree) {
  SCOPED_TRACE(GetParam().what);
  const QuillXML root(GetParam().text);
  EXPECT_EQ(root.Name(), "t");
  ExpectStoredTextsReadBack(root);
}

INSTANTIATE_TEST_SUITE_P(Documents, QuillXMLStoredTexts,
                         testing::ValuesIn(platform::xml::DocumentsWithExtras()),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

std::vector<ExtrasDocument> ExtrasOutsideTheRoot() {
  std::vector<ExtrasDocument> outside;
  for (ExtrasDocument& document : platform::xml::DocumentsWithExtras())
    if (document.outsideRoot) outside.push_back(std::move(document));
  return outside;
}

class QuillXMLOutsideTheRoot : public testing::TestWithParam<ExtrasDocument> {};

TEST_P(QuillXMLOutsideTheRoot, NothingChangesTheTree) {
  SCOPED_TRACE(GetParam().what);
  EXPECT_EQ(TreeJson(QuillXML(GetParam().text)), TreeJson(QuillXML(GetParam().plain)));
}

INSTANTIATE_TEST_SUITE_P(Documents, QuillXMLOutsideTheRoot, testing::ValuesIn(ExtrasOutsideTheRoot()),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace localization
