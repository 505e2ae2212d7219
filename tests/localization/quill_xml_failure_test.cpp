// Documents that are refused or not well-formed: the error passes out, with
// one log line naming the document and the place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "localization/quill_xml.h"
#include "platform/xml/xml_error.h"

namespace localization {
namespace {

// Feeds malformed or refused documents to the parser and checks both outlets of a failure: the
// exception the caller catches and the line captured from the log. Line and column must agree
// between the two. The fixture further down writes real files, so that loading from disk is held
// to the same behaviour when a document names an external entity.
struct BrokenCase {
  const char* what;
  const char* data;
  int line;
  int column;
};

class QuillXMLBroken : public testing::TestWithParam<BrokenCase> {};

// Each case must throw, give the expected place in the exception, and log one line holding the
// same place after the document's name.
TEST_P(QuillXMLBroken, RaisesTheReadersErrorAndLogsOneLine) {
  const BrokenCase& c = GetParam();
  SCOPED_TRACE(c.what);
  engine::log::Capture log;
  try {
    QuillXML root(c.data, "pz_eng_str");
    FAIL() << "parsed as " << root.ToXMLString();
  } catch (const platform::xml::Error& error) {
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(error.Column(), c.column);
  }
  const std::string place = "pz_eng_str:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ":";
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.Count(place), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, QuillXMLBroken,
    testing::Values(BrokenCase{"mismatched tags deep inside", "<t>\n <e>\n  <k>^a</v>\n </e>\n</t>", 3, 12},
                    BrokenCase{"a second element after the root", "<t/>\n<t/>", 2, 1},
                    BrokenCase{"an unescaped ampersand in a value", "<t><e><v>Fish & chips</v></e></t>", 1, 16},
                    BrokenCase{"a document type", "<!DOCTYPE t><t/>", 1, 1}, BrokenCase{"unclosed", "<t><e>", 1, 7}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(QuillXMLBroken, AFailedParseLeavesTheNodeAsItWas) {
  engine::log::Capture log;
  QuillXML node("<keep k='1'><child/></keep>");
  // The attribute x and the child b are well-formed and come before the error, so this would show
  // a parse that changed the node as it went along.
  EXPECT_THROW(node.ParseOutterXML("<a x='2'><b/><c></a>"), platform::xml::Error);
  EXPECT_EQ(node.ToXMLString(), "<keep k=\"1\">\n   <child/>\n</keep>");
}

TEST(QuillXMLBroken, ADocumentWithNoFileIsNamedInTheLog) {
  engine::log::Capture log;
  EXPECT_THROW(QuillXML("<a>"), platform::xml::Error);
  EXPECT_EQ(log.Count("(unnamed document):1:"), 1);
}

// An external entity naming a file that exists and holds a marker.
class QuillXMLOutsideInput : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto base = std::filesystem::temp_directory_path() / ("zoomtown-outside-" + std::to_string(getpid()));
    std::filesystem::create_directories(base);
    secret_ = base / "secret.txt";
    table_ = base / "pz_eng_str.xml";
    // The unnamed stream closes at the end of the statement, so the marker is on disk before a
    // test loads anything.
    std::ofstream(secret_) << "MARKER-91c2e";
  }
  void TearDown() override { std::filesystem::remove_all(secret_.parent_path()); }

  std::filesystem::path secret_;
  std::filesystem::path table_;
};

TEST_F(QuillXMLOutsideInput, AnExternalEntityIsRefusedAndItsFileNeverRead) {
  std::ofstream(table_) << "<!DOCTYPE t [<!ENTITY e SYSTEM \"file://" << secret_.string()
                        << "\">]>\n<t><e><k>^play</k><v>&e;</v></e></t>";
  engine::log::Capture log;
  try {
    const auto root = QuillXML::Load(table_);
    FAIL() << "loaded " << root->ToXMLString();
  } catch (const platform::xml::Error& error) {
    EXPECT_EQ(error.Reason(), "document type declarations are refused");
    // The marker exists only in the second file, so finding it in the message or the log would
    // prove that the file had been read.
    EXPECT_EQ(std::string(error.what()).find("MARKER-91c2e"), std::string::npos);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  // Place 1:1 is the document type declaration itself: parsing stops there, before the entity is
  // used.
  EXPECT_EQ(log.Count(table_.string() + ":1:1:"), 1);
  EXPECT_EQ(log.Count("MARKER-91c2e"), 0);
}

TEST_F(QuillXMLOutsideInput, AnEntityWithoutADocumentTypeIsUndeclared) {
  std::ofstream(table_) << "<t><e><k>^play</k><v>&secret;</v></e></t>";
  engine::log::Capture log;
  EXPECT_THROW(QuillXML::Load(table_), platform::xml::Error);
  // With no declaration to refuse, the parser gets as far as the reference and fails on the
  // unknown name.
  EXPECT_EQ(log.Count("Entity 'secret' not defined"), 1);
}

}  // namespace
}  // namespace localization
