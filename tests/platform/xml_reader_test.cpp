// What the reader reports for well-formed documents, and the markup it rebuilds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/reader.h"
#include "platform/xml_node_lines.h"

namespace platform::xml {
namespace {

struct NodesCase {
  const char* what;
  const char* text;
  // The lines NodeLine should give, one for each node in reading order.
  std::vector<std::string> nodes;
};

class ReaderNodes : public testing::TestWithParam<NodesCase> {};

TEST_P(ReaderNodes, ReportsEachNode) {
  SCOPED_TRACE(GetParam().what);
  EXPECT_EQ(Nodes(GetParam().text), GetParam().nodes);
}

// An end tag has the depth of its start tag, and an empty-element tag has no end node, only the
// slash on its line. Namespace declarations come ahead of the other attributes, so xmlns:p
// precedes z although z is written first. References join the text around them: the text, the
// ampersand, the A and the line break form one node. In the last case, reading the two bytes as
// ISO-8859-1 would give two characters; as UTF-8 they stay one.
INSTANTIATE_TEST_SUITE_P(
    Documents, ReaderNodes,
    testing::Values(NodesCase{"attributes in document order, declarations first",
                              R"(<p:a z="1" xmlns:p="urn:p" a="2"><p:b q:c="3" xmlns:q="urn:q"/></p:a>)",
                              {"element 0 p:a @xmlns:p=urn:p @z=1 @a=2", "element 1 p:b @xmlns:q=urn:q @q:c=3 /",
                               "end 0 p:a"}},
                    NodesCase{"empty-element tag against start and end tag",
                              "<a><b/><c></c></a>",
                              {"element 0 a", "element 1 b /", "element 1 c", "end 1 c", "end 0 a"}},
                    NodesCase{"attribute values with references resolved",
                              R"(<a v="&lt;&amp;&#65;&quot;" w='x&#10;y'/>)",
                              {"element 0 a @v=<&A\" @w=x\ny /"}},
                    NodesCase{"blanks, comments, instructions and CDATA are nodes of their own",
                              "<a> <!--note--><?go now?><![CDATA[x<y]]>t &amp; &#65;\n</a>",
                              {"element 0 a", "blank 1 [ ]", "comment 1 [note]", "pi 1 go[now]", "cdata 1 [x<y]",
                               "text 1 [t & A\n]", "end 0 a"}},
                    NodesCase{"adjacent CDATA sections come as one node",
                              "<a><![CDATA[]]]]><![CDATA[>]]></a>",
                              {"element 0 a", "cdata 1 []]>]", "end 0 a"}},
                    NodesCase{"comments and instructions around the root; the declaration is no node",
                              "<?xml version=\"1.0\"?>\n<!--c--><?pi?><r/><!--after-->",
                              {"comment 0 [c]", "pi 0 pi[]", "element 0 r /", "comment 0 [after]"}},
                    NodesCase{"elements nested in ones of the same name, empty in both forms",
                              "<a><a><a></a><a/></a><a></a></a>",
                              {"element 0 a", "element 1 a", "element 2 a", "end 2 a", "element 2 a /",
                               "end 1 a", "element 1 a", "end 1 a", "end 0 a"}},
                    NodesCase{"an encoding declaration does not override UTF-8",
                              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3\xA9</a>",
                              {"element 0 a", "text 1 [\xC3\xA9]", "end 0 a"}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// The root element's inner and outer markup, cut out of the rebuilt markup.
struct Cut {
  std::string inner;
  std::string outer;
};

// Works with offsets into the rebuilt markup. For a root named r that holds ab, the start tag
// covers 0 to 3 and the end tag begins at 5, so the inner part is the two characters from 3 and
// the outer part all nine from 0. Comments and instructions before the root are skipped by the
// first loop and do not appear in either part.
Cut CutRoot(std::string_view text) {
  Reader reader(text, "cut");
  while (reader.Read() && reader.Type() != NodeType::Element) {
  }
  // Both offsets are taken while the reader stands on the start tag, because the next Read moves
  // them on to another node.
  const std::size_t outerBegin = reader.NodeMarkupBegin();
  const std::size_t innerBegin = reader.NodeMarkupEnd();
  // An empty root has no end tag to look for. The inner part then has length zero, and the outer
  // part ends where the only tag does.
  std::size_t innerEnd = innerBegin;
  if (!reader.IsEmptyElement()) {
    // The depth is needed as well as the type, since end tags of nested elements come first and
    // may even bear the root's name.
    while (reader.Read() && !(reader.Type() == NodeType::EndElement && reader.Depth() == 0)) {
    }
    innerEnd = reader.NodeMarkupBegin();
  }
  // Fetched after the last Read, so that it includes the end tag. The reader still stands on that
  // tag, which makes NodeMarkupEnd below the end of the outer part.
  const auto markup = reader.Markup();
  return {markup->substr(innerBegin, innerEnd - innerBegin),
          markup->substr(outerBegin, reader.NodeMarkupEnd() - outerBegin)};
}

struct MarkupCase {
  const char* what;
  const char* text;
  const char* inner;
  const char* outer;
};

class ReaderMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(ReaderMarkup, RebuildsInnerAndOuterMarkup) {
  SCOPED_TRACE(GetParam().what);
  const Cut cut = CutRoot(GetParam().text);
  EXPECT_EQ(cut.inner, GetParam().inner);
  EXPECT_EQ(cut.outer, GetParam().outer);
}

// Compares with the first rebuilt markup and not with the source, which may have used other quotes
// or character references. The outer part can be read alone because it has a single root with its
// own namespace declarations.
TEST_P(ReaderMarkup, RebuiltMarkupReadsBackAsItself) {
  SCOPED_TRACE(GetParam().what);
  const std::string outer = CutRoot(GetParam().text).outer;
  EXPECT_EQ(CutRoot(outer).outer, outer);
}

// References are written where a plain character would not survive another reading. XML turns a
// literal tab or line break in an attribute into a blank, and a literal carriage return into a
// line feed, so these are kept as references when they came from one. Other character references,
// such as the one for A, become the character itself. Double quotes inside a value need a
// reference because values are written in double quotes, while an apostrophe can stay.
INSTANTIATE_TEST_SUITE_P(
    Documents, ReaderMarkup,
    testing::Values(
        MarkupCase{"entity references stay references", "<r>a &amp; b &lt; c &gt; d</r>", "a &amp; b &lt; c &gt; d",
                   "<r>a &amp; b &lt; c &gt; d</r>"},
        MarkupCase{"character references become characters", "<r>&#65;&#x42;&#xE9;</r>", "AB\xC3\xA9",
                   "<r>AB\xC3\xA9</r>"},
        MarkupCase{"attribute values in double quotes", "<r k='v'><a x='1' y=\"it's\" q='say \"hi\"'/></r>",
                   R"(<a x="1" y="it's" q="say &quot;hi&quot;"/>)",
                   R"(<r k="v"><a x="1" y="it's" q="say &quot;hi&quot;"/></r>)"},
        MarkupCase{"a literal line break in an attribute is normalised, a referenced one kept",
                   "<r><a v=\"x\ny\" w=\"&#9;&#10;&#13;\"/></r>", R"(<a v="x y" w="&#9;&#10;&#13;"/>)",
                   R"(<r><a v="x y" w="&#9;&#10;&#13;"/></r>)"},
        MarkupCase{"CDATA keeps its markers", "<r><![CDATA[<b>&amp;</b>]]></r>", "<![CDATA[<b>&amp;</b>]]>",
                   "<r><![CDATA[<b>&amp;</b>]]></r>"},
        MarkupCase{"CDATA holding ]]> is split there, as its source had to be",
                   "<r><![CDATA[a]]]]><![CDATA[>b]]></r>", "<![CDATA[a]]]]><![CDATA[>b]]>",
                   "<r><![CDATA[a]]]]><![CDATA[>b]]></r>"},
        MarkupCase{"both forms of an empty element are kept", "<r><a></a><b/></r>", "<a></a><b/>",
                   "<r><a></a><b/></r>"},
        MarkupCase{"comments, instructions and blanks are kept", "<r>\n  <!-- note --><?pi data?><a/>\n</r>",
                   "\n  <!-- note --><?pi data?><a/>\n", "<r>\n  <!-- note --><?pi data?><a/>\n</r>"},
        MarkupCase{"a carriage return given as a reference stays one", "<r>a&#13;b</r>", "a&#13;b", "<r>a&#13;b</r>"},
        MarkupCase{"so it does among blanks", "<r>\n&#13; <a/></r>", "\n&#13; <a/>", "<r>\n&#13; <a/></r>"},
        MarkupCase{"an empty root has no inner markup", "<r a='1'/>", "", R"(<r a="1"/>)"},
        MarkupCase{"prefixed names are kept whole", R"(<p:r xmlns:p="urn:p"><p:a p:k="v"/></p:r>)", R"(<p:a p:k="v"/>)",
                   R"(<p:r xmlns:p="urn:p"><p:a p:k="v"/></p:r>)"}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace platform::xml
