// Parsing: which elements become children and what text each node keeps.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "localization/quill_xml.h"
#include "localization/quill_xml_shape.h"

namespace localization {
namespace {

// Parses documents and fragments and compares the resulting tree with a compact written shape,
// plus the stored texts the shape leaves out. A path of child indices leads from the root to the
// node to check; an empty path is the root itself. Whole documents go through the constructor,
// while the later tests pass fragments to SetText and ParseInnerXML, which keep the given text and
// log malformed markup where the constructor throws. An index outside the tree must not appear in
// a path, as the pointer is followed unchecked.
const QuillXML& At(const QuillXML& root, const std::vector<int>& path) {
  const QuillXML* node = &root;
  for (int index : path) node = node->GetChildAt(index);
  return *node;
}

struct StoredText {
  std::vector<int> path;
  // No value means that the element stored no text at all, as with <b/> or <c></c>.
  std::optional<std::string> text;
};

struct ParseCase {
  const char* what;
  const char* data;
  const char* shape;
  // Needed for nodes with children, because the shape shows stored text for leaves alone. An empty
  // list leaves the case to the shape.
  std::vector<StoredText> texts;
};

class QuillXMLParse : public testing::TestWithParam<ParseCase> {};

TEST_P(QuillXMLParse, BuildsTheTreeAndKeepsEachElementsContentMarkup) {
  const ParseCase& c = GetParam();
  SCOPED_TRACE(c.what);
  const QuillXML root(c.data);
  EXPECT_EQ(Shape(root), c.shape);
  for (const StoredText& expected : c.texts) EXPECT_EQ(At(root, expected.path).StoredText(), expected.text);
}

// Children are collected until character data appears. In <a><b/>tail<c/></a> the child b is kept,
// "tail" ends the list and c survives only in the stored text; in <a>x<b/></a> the text comes
// first, so a stays a leaf. Blanks, comments and instructions between elements do not end the
// list. Stored text is markup: &amp; stays as written, while &#65; becomes A.
INSTANTIATE_TEST_SUITE_P(
    Documents, QuillXMLParse,
    testing::Values(
        ParseCase{"nested elements keep their whole content as text",
                  "<xml><a><c>moo</c></a></xml>",
                  "xml(a(c=\"moo\"))",
                  {{{}, "<a><c>moo</c></a>"}, {{0}, "<c>moo</c>"}}},
        ParseCase{"an empty element stores no text",
                  "<xml><a><b/><c></c></a></xml>",
                  "xml(a(b c))",
                  {{{0, 0}, std::nullopt}, {{0, 1}, std::nullopt}}},
        ParseCase{"character data before an element: no children", "<a>x<b/></a>", "a=\"x<b/>\"", {{{}, "x<b/>"}}},
        ParseCase{"character data ends the children", "<a><b/>tail<c/></a>", "a(b)", {{{}, "<b/>tail<c/>"}}},
        ParseCase{
            "CDATA ends the children too", "<a><b/><![CDATA[<x>]]><c/></a>", "a(b)", {{{}, "<b/><![CDATA[<x>]]><c/>"}}},
        ParseCase{"adjacent CDATA sections, the way to write ]]>, stay apart",
                  "<t><e><k>^a</k><v><![CDATA[]]]]><![CDATA[>]]></v></e></t>",
                  "t(e(k=\"^a\" v=\"<![CDATA[]]]]><![CDATA[>]]>\"))",
                  {}},
        ParseCase{"blanks, comments and instructions between children are skipped",
                  "<a>\n <b/> <!--c--> <?p?>\n <c/>\n</a>",
                  "a(b c)",
                  {{{}, "\n <b/> <!--c--> <?p?>\n <c/>\n"}}},
        ParseCase{"entity references stay in the text, character references do not",
                  "<a>fish &amp; chips &#65;&lt;</a>",
                  "a=\"fish &amp; chips A&lt;\"",
                  {}},
        ParseCase{"attribute values are resolved, nested ones rewritten in double quotes",
                  "<a k='1 &amp; 2'><b v='x'/></a>",
                  "a[k=1 & 2](b[v=x])",
                  {{{}, "<b v=\"x\"/>"}}},
        ParseCase{"prefixed names and namespace declarations",
                  R"(<p:a xmlns:p="urn:p" p:k="v"><p:b/></p:a>)",
                  "p:a[xmlns:p=urn:p p:k=v](p:b)",
                  {}},
        ParseCase{"attributes in document order", R"(<a z="1" y="2" x="3"/>)", "a[z=1 y=2 x=3]", {}},
        ParseCase{"blank content is text", "<a>  </a>", "a=\"  \"", {}},
        ParseCase{"an element that holds only a comment", "<a><!--c--></a>", "a=\"<!--c-->\"", {}},
        ParseCase{"a leading comment is read past", "<!--first--><a><b/></a>", "a(b)", {{{}, "<b/>"}}},
        ParseCase{"a string table behind a translator's note",
                  "<!-- note --><t><e><k>^a</k><v>A</v></e></t>",
                  "t(e(k=\"^a\" v=\"A\"))",
                  {}},
        ParseCase{"instructions, comments and blanks before the root are read past",
                  "<?xml version=\"1.0\"?>\n<?style x?>\n<!--a-->\n<?go?><a><b/></a>",
                  "a(b)",
                  {}},
        ParseCase{
            "the XML declaration is no node, so the root is taken", "<?xml version=\"1.0\"?><a><b/></a>", "a(b)", {}},
        ParseCase{"comments after the root are allowed", "<a/><!--after-->", "a", {}},
        ParseCase{"a string table entry",
                  "<t><e><k>^play</k><v>Play {number}</v></e></t>",
                  "t(e(k=\"^play\" v=\"Play {number}\"))",
                  {}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// The path is what errors and log lines use to name the document, so nodes at any depth need it.
TEST(QuillXMLParse, HandsTheFilePathToEveryChild) {
  const QuillXML root("<a><b><c/></b></a>", "pz_eng_str");
  EXPECT_EQ(root.FilePath(), "pz_eng_str");
  EXPECT_EQ(root.GetChildAt(0)->FilePath(), "pz_eng_str");
  EXPECT_EQ(root.GetChildAt(0)->GetChildAt(0)->FilePath(), "pz_eng_str");
}

TEST(QuillXMLParse, LinksEveryChildToItsParent) {
  const QuillXML root("<a><b><c/></b></a>");
  const QuillXML* b = root.GetChildAt(0);
  EXPECT_EQ(root.Parent(), nullptr);
  // Compares addresses: the parent link must point at the very node that holds the child, not at
  // an equal one.
  EXPECT_EQ(b->Parent(), &root);
  EXPECT_EQ(b->GetChildAt(0)->Parent(), b);
}

// The text setter and ParseInnerXML take a fragment, not a document.
TEST(QuillXMLParseInner, ReplacingTheChildrenOfAnElement) {
  QuillXML root("<xml><a><c>moo</c></a></xml>");
  QuillXML& a = *root.GetChildAt(0);
  // The old child goes first, so that the count of 1 below can come only from the new fragment.
  a.RemoveChildren();
  a.ParseInnerXML("<d>cow</d>");
  // Parsing the fragment also replaces the stored text "<c>moo</c>" that the document left on this
  // node.
  EXPECT_EQ(a.Text(), "<d>cow</d>");
  ASSERT_EQ(a.NumChildren(), 1);
  EXPECT_EQ(a.GetChildAt(0)->Text(), "cow");
}

TEST(QuillXMLParseInner, TheTextSetterRemovesTheOldChildren) {
  QuillXML root("<a><b/><c/></a>");
  // No RemoveChildren call is needed here, since the setter drops b and c itself. The blank
  // between the two new elements is skipped as a child separator but stays in the text.
  root.SetText("<d>1</d> <e/>");
  EXPECT_EQ(Shape(root), "a(d=\"1\" e)");
  EXPECT_EQ(root.Text(), "<d>1</d> <e/>");
  root.SetText("plain");
  EXPECT_EQ(Shape(root), "a=\"plain\"");
}

TEST(QuillXMLParseInner, KeepsTheFragmentAsGivenNotAsRebuilt) {
  QuillXML node;
  node.ParseInnerXML("<b x='1'>&#65;</b>");
  // The node keeps the caller's own characters, single quotes and reference included. Its child is
  // built from what the parser reports, so there &#65; has already become A.
  EXPECT_EQ(node.StoredText(), "<b x='1'>&#65;</b>");
  EXPECT_EQ(node.GetChildAt(0)->StoredText(), "A");
}

TEST(QuillXMLParseInner, AnEmptyFragmentLeavesAStoredTextInPlace) {
  QuillXML root("<a>old</a>");
  // An empty fragment is not a way to clear the text: the node still holds "old" afterwards.
  root.SetText("");
  EXPECT_EQ(root.StoredText(), "old");
}

TEST(QuillXMLParseInner, MalformedMarkupRaisesNothingAndIsLoggedOnce) {
  engine::log::Capture log;
  QuillXML root("<a/>", "pz_eng_str");
  // The same mismatch in a constructor would throw. Here the text is kept as given, the unfinished
  // b adds no child and the log gets the error.
  EXPECT_NO_THROW(root.SetText("<b>1</c>"));
  EXPECT_EQ(root.NumChildren(), 0);
  EXPECT_EQ(root.Text(), "<b>1</c>");
  EXPECT_EQ(log.Count("pz_eng_str:1:"), 1);
}

TEST(QuillXMLParseInner, ChildrenReadBeforeAnErrorStay) {
  // Holds on to what was logged during the parse, which is expected to fail part of the way
  // through.
  engine::log::Capture log;
  // Long enough that the reader hands out the first children before it has
  // parsed as far as the error.
  const std::string filler(4000, 'x');
  // The stray < comes inside d, after b and c have closed, so two children are complete when
  // parsing stops.
  const std::string fragment = "<b>" + filler + "</b><c>" + filler + "</c><d>" + filler + "<</d>";
  QuillXML node;
  node.ParseInnerXML(fragment);
  EXPECT_EQ(node.NumChildren(), 2);
  EXPECT_EQ(node.GetChildAt(1)->Name(), "c");
  // The stored text is the whole fragment, including the part after the error, so it can hold more
  // than the children show.
  EXPECT_EQ(node.StoredText(), fragment);
}

}  // namespace
}  // namespace localization
