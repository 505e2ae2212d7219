// Writing back with the fixed indentation, reading what was written, and files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "localization/quill_xml.h"
#include "localization/quill_xml_shape.h"
#include "platform/xml_documents.h"

namespace localization {
namespace {

// Checks the text a node is written as, and that reading this text gives the same tree again. The
// first tests compare exact output, the round-trip suite writes, parses and writes once more, and
// the file tests take the same path through Save and Load on disk. Load also has to turn the bytes
// of several encodings into UTF-8 before parsing. The file fixture gives its tests a directory of
// their own and removes it afterwards.
TEST(QuillXMLWrite, IndentsThreeBlanksALevel) {
  const QuillXML root("<xml><a><b/></a></xml>");
  EXPECT_EQ(root.ToXMLString(), "<xml>\n   <a>\n      <b/>\n   </a>\n</xml>");
  EXPECT_EQ(root.ToString(), root.ToXMLString());
  // The inner form leaves out the node's own tag and starts its children at level 0, not one level
  // in.
  EXPECT_EQ(root.ToInnerXMLString(), "<a>\n   <b/>\n</a>");
  EXPECT_EQ(root.ToOutterXMLString(), "<xml/>");
  // The argument is the starting level: 2 gives six blanks for the node itself and nine for its
  // child.
  EXPECT_EQ(root.GetChildAt(0)->ToXMLString(2), "      <a>\n         <b/>\n      </a>");
  EXPECT_EQ(QuillXML::GetIndent(0), "");
  EXPECT_EQ(QuillXML::GetIndent(2), "      ");
}

struct WriteCase {
  const char* what;
  const char* data;
  const char* written;
};

class QuillXMLWriteCases : public testing::TestWithParam<WriteCase> {};

TEST_P(QuillXMLWriteCases, WritesTheNode) {
  SCOPED_TRACE(GetParam().what);
  EXPECT_EQ(QuillXML(GetParam().data).ToXMLString(), GetParam().written);
}

// A leaf repeats its stored text, but once a node has children the output is built from them, so
// "tail" is lost on writing. The tab in the last row goes out as &#9; because a literal tab in an
// attribute value is read back as a blank.
INSTANTIATE_TEST_SUITE_P(
    Documents, QuillXMLWriteCases,
    testing::Values(WriteCase{"an empty leaf self-closes without a blank", "<a></a>", "<a/>"},
                    WriteCase{"a leaf writes its stored text unchanged", "<a>x &amp; <![CDATA[y]]></a>",
                              "<a>x &amp; <![CDATA[y]]></a>"},
                    WriteCase{"a leaf whose text holds markup", "<a>x<b/></a>", "<a>x<b/></a>"},
                    WriteCase{"a node with children never writes its text", "<a><b/>tail</a>", "<a>\n   <b/>\n</a>"},
                    WriteCase{"attributes in order, in double quotes", "<a z='1' y=\"2\"/>", "<a z=\"1\" y=\"2\"/>"},
                    WriteCase{"attribute values are escaped so they read back", "<a v='&lt;&amp;&quot;&#9;'/>",
                              "<a v=\"&lt;&amp;&quot;&#9;\"/>"}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

class QuillXMLRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(QuillXMLRoundTrip, WritingBackAndParsingAgainGivesTheSameTree) {
  const QuillXML original(GetParam());
  const std::string written = original.ToXMLString();
  const QuillXML again(written);
  // Shape omits the stored text of nodes with children. That text does change, since writing puts
  // its own line breaks and indentation between the elements, so comparing it would fail for trees
  // that are otherwise equal.
  EXPECT_EQ(Shape(again), Shape(original)) << written;
  // The second output must equal the first, so saving a file again and again does not let it
  // drift.
  EXPECT_EQ(again.ToXMLString(), written);
}

// The document with a comment between its children loses that comment on writing; the tree still
// matches because comments there are no nodes.
INSTANTIATE_TEST_SUITE_P(Documents, QuillXMLRoundTrip,
                         testing::Values("<xml><a><b/></a></xml>",
                                         "<t><e><k>^play</k><v>Play {number}</v></e><e><k>^no</k><v>No</v></e></t>",
                                         "<a z='1' y='2' x='3'><b k='say \"&amp;\"'/></a>",
                                         "<a><b>fish &amp; chips &lt;</b><c><![CDATA[<x>]]></c></a>",
                                         "<p:a xmlns:p='urn:p'><p:b p:k='v'>t</p:b></p:a>",
                                         "<a>\n  <b/>\n  <!-- c -->\n  <c>x<d/></c>\n</a>",
                                         "<a><b>\xE6\x97\xA5\xE6\x9C\xAC</b></a>"));

std::vector<std::string> TextsWithExtras() {
  std::vector<std::string> texts;
  for (const auto& document : platform::xml::DocumentsWithExtras()) texts.push_back(document.text);
  return texts;
}

// Runs the same round trip over the shared documents that carry comments, instructions and CDATA
// in many places.
INSTANTIATE_TEST_SUITE_P(Extras, QuillXMLRoundTrip, testing::ValuesIn(TextsWithExtras()));

class QuillXMLFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side in separate directories.
    directory_ = std::filesystem::temp_directory_path() / ("zoomtown-quill-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = directory_ / name;
    // Binary mode writes the bytes untouched, which the encoding tests depend on. The unnamed
    // stream closes with the statement, so the file is complete when the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path directory_;
};

TEST_F(QuillXMLFiles, SaveWritesExactlyTheXmlStringAndLoadReadsItBack) {
  const QuillXML original("<t a='1'><e><k>^play</k><v>Sp\xC3\xA9l</v></e></t>");
  const std::filesystem::path path = directory_ / "saved.xml";
  QuillXML::Save(path, original);
  EXPECT_EQ(Bytes(path), original.ToXMLString());
  const auto loaded = QuillXML::Load(path);
  EXPECT_EQ(Shape(*loaded), Shape(original));
  EXPECT_EQ(loaded->FilePath(), path.string());
  EXPECT_EQ(loaded->GetChildAt(0)->FilePath(), path.string());
}

TEST_F(QuillXMLFiles, SaveReplacesAnOlderFile) {
  // The old file is 100 bytes and the new content 4, so a save that did not truncate would leave
  // 96 blanks behind.
  const std::filesystem::path path = Write("old.xml", std::string(100, ' '));
  QuillXML::Save(path, QuillXML("<a/>"));
  EXPECT_EQ(Bytes(path), "<a/>");
}

// U+00DF, U+65E5 and U+1F600 (a surrogate pair in UTF-16) in each encoding.
struct EncodingCase {
  const char* name;
  // A std::string and not a C string, because the UTF-16 and UTF-32 forms contain zero bytes.
  std::string bytes;
};

// Pads each character to a full code unit by adding zero bytes, which is right for ASCII only. For
// 'a' (0x61) and two bytes, little-endian gives 61 00 and big-endian 00 61: the character goes
// first or last in the unit.
std::string Widen(std::string_view ascii, int unitBytes, bool bigEndian) {
  std::string out;
  for (char c : ascii) {
    std::string unit(unitBytes, '\0');
    unit[bigEndian ? unitBytes - 1 : 0] = c;
    out += unit;
  }
  return out;
}

TEST_F(QuillXMLFiles, LoadReadsUtf8UnlessAByteOrderMarkSaysOtherwise) {
  const std::string expected = "a(b=\"\xC3\x9F\xE6\x97\xA5\xF0\x9F\x98\x80\")";
  const std::string open = "<a><b>", close = "</b></a>";
  // The literals with zero bytes pass their length, as the string would otherwise end at the first
  // zero. U+1F600 is the pair D83D DE00, hence 3D D8 00 DE in little-endian order. The UTF-32
  // little-endian mark starts with the two bytes of the UTF-16 one, so the longer mark has to be
  // recognised first.
  const std::vector<EncodingCase> cases = {
      {"utf-8", open + "\xC3\x9F\xE6\x97\xA5\xF0\x9F\x98\x80" + close},
      {"utf-8 with mark", "\xEF\xBB\xBF" + open + "\xC3\x9F\xE6\x97\xA5\xF0\x9F\x98\x80" + close},
      {"utf-16le", std::string("\xFF\xFE", 2) + Widen(open, 2, false) +
                       std::string("\xDF\x00\xE5\x65\x3D\xD8\x00\xDE", 8) + Widen(close, 2, false)},
      {"utf-16be", std::string("\xFE\xFF", 2) + Widen(open, 2, true) +
                       std::string("\x00\xDF\x65\xE5\xD8\x3D\xDE\x00", 8) + Widen(close, 2, true)},
      {"utf-32le", std::string("\xFF\xFE\x00\x00", 4) + Widen(open, 4, false) +
                       std::string("\xDF\x00\x00\x00\xE5\x65\x00\x00\x00\xF6\x01\x00", 12) + Widen(close, 4, false)},
      {"utf-32be", std::string("\x00\x00\xFE\xFF", 4) + Widen(open, 4, true) +
                       std::string("\x00\x00\x00\xDF\x00\x00\x65\xE5\x00\x01\xF6\x00", 12) + Widen(close, 4, true)},
  };
  // The file is overwritten for each case and loaded before the next write, so one name is enough.
  for (const EncodingCase& c : cases) EXPECT_EQ(Shape(*QuillXML::Load(Write("t.xml", c.bytes))), expected) << c.name;
}

TEST_F(QuillXMLFiles, ABrokenUtf16UnitBecomesAReplacementCharacter) {
  // D800 is the first half of a surrogate pair, but a plain < follows. It is replaced by U+FFFD,
  // and the < must not be consumed with it, or the closing tag would be broken.
  const std::string lone =
      std::string("\xFF\xFE", 2) + Widen("<a>", 2, false) + std::string("\x00\xD8", 2) + Widen("</a>", 2, false);
  EXPECT_EQ(QuillXML::Load(Write("lone.xml", lone))->StoredText(), "\xEF\xBF\xBD");
}

TEST_F(QuillXMLFiles, AFileThatCannotBeReadOrWrittenRaisesTheFileError) {
  EXPECT_THROW(QuillXML::Load(directory_ / "missing.xml"), std::filesystem::filesystem_error);
  // A directory can exist and be opened on some systems, so it is tested apart from the missing
  // file.
  EXPECT_THROW(QuillXML::Load(directory_), std::filesystem::filesystem_error);
  // Save does not create missing parent directories; it reports them as a file error.
  EXPECT_THROW(QuillXML::Save(directory_ / "no" / "such" / "dir.xml", QuillXML("<a/>")),
               std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace localization
