// Documents that are not well-formed: the error, its place, and one log line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/utf8.h"
#include "platform/xml/reader.h"
#include "support/bytes.h"

namespace platform::xml {
namespace {

// Reads to the end and drops the nodes. An Error from the constructor or from any Read passes
// through to the caller, so a test need not know which of the two raised it.
void ReadAll(std::string_view text, std::string resource) {
  Reader reader(text, std::move(resource));
  while (reader.Read()) {
  }
}

struct BrokenCase {
  const char* what;
  const char* text;
  // Line and column count from 1.
  int line;
  int column;
  const char* reason;  // a fragment of it
};

class ReaderErrors : public testing::TestWithParam<BrokenCase> {};

// The same place is checked twice: in the fields of the error, and in the log line as
// resource:line:column, for example pz_test_str:3:5 for the mismatched end tag.
TEST_P(ReaderErrors, RaiseTheFirstErrorWithItsPlaceAndLogOneLine) {
  const BrokenCase& c = GetParam();
  SCOPED_TRACE(c.what);
  engine::log::Capture log;
  try {
    ReadAll(c.text, "pz_test_str");
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Resource(), "pz_test_str");
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(error.Column(), c.column);
    EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.Reason();
  }
  const std::string place = "pz_test_str:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
  // Must be an ASSERT: the next lines index the first entry, which does not exist when nothing was
  // logged.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::log::Level::Error);
  EXPECT_NE(log.lines()[0].text.find(place), std::string::npos) << log.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Documents, ReaderErrors,
                         testing::Values(BrokenCase{"mismatched end tag", "<a>\n<b>\n</a>", 3, 5, "mismatch"},
                                         BrokenCase{"content after the root", "<a/>junk", 1, 5, "Extra content"},
                                         BrokenCase{"a second root", "<a/><b/>", 1, 5, "Extra content"},
                                         BrokenCase{"undeclared prefix", "<a><p:b/></a>", 1, 8, "Namespace prefix p"},
                                         BrokenCase{"undeclared entity", "<a>&e;</a>", 1, 7, "Entity 'e' not defined"},
                                         BrokenCase{"bytes that are not UTF-8", "<a>\xFF</a>", 1, 4, "UTF-8"},
                                         BrokenCase{"repeated attribute", "<a x='1' x='2'/>", 1, 15, "redefined"},
                                         BrokenCase{"unclosed root", "<a>\n  <b/>", 2, 7, ""},
                                         BrokenCase{"nothing at all", "", 1, 1, ""}),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(ReaderErrors, LaterErrorsOfTheSameDocumentAreNotLogged) {
  engine::log::Capture log;
  // Three faults in one document: two undeclared prefixes, then an end tag that does not match.
  // Only the first may reach the log.
  EXPECT_THROW(ReadAll("<a><p:b/><q:c/>\n</b>", "doc"), Error);
  EXPECT_EQ(log.lines().size(), 1u);
}

// libxml2 quotes an unterminated comment cut at a byte count, here inside a
// character; the reason keeps whole characters only.
TEST(ReaderErrors, AReasonQuotingTheInputHoldsWholeCharacters) {
  const testing_support::Bytes bytes =
      testing_support::ReadBytes(ZOOMTOWN_TEST_DATA "/xml/strings_cut_character.xml");
  const std::string text(bytes.begin(), bytes.end());
  engine::log::Capture log;
  try {
    ReadAll(text, "pz_test_str");
    FAIL() << "no error";
  } catch (const Error& error) {
    const std::string& reason = error.Reason();
    EXPECT_NE(reason.find("Comment not terminated"), std::string::npos) << reason;
    // The header has no step because NextCodePoint moves at past what it decoded.
    for (std::size_t at = 0; at < reason.size();) {
      const std::size_t begin = at;
      // The replacement character alone proves nothing, as a real U+FFFD in the text takes three
      // bytes in UTF-8. Only one that came from a single byte counts as a cut character.
      const bool broken =
          engine::NextCodePoint(reason, at) == engine::kReplacementCharacter && at - begin == 1;
      EXPECT_FALSE(broken) << "a cut character at byte " << begin << " of " << reason;
    }
  }
}

}  // namespace
}  // namespace platform::xml
