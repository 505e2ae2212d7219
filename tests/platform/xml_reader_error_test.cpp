// Documents that are not well-formed: the error, its place, and one log line.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/xml/reader.h"

namespace platform::xml {
namespace {

void ReadAll(std::string_view text, std::string resource) {
  Reader reader(text, std::move(resource));
  while (reader.Read()) {
  }
}

struct BrokenCase {
  const char* what;
  const char* text;
  int line;
  int column;
  const char* reason;  // a fragment of it
};

class ReaderErrors : public testing::TestWithParam<BrokenCase> {};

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
  EXPECT_THROW(ReadAll("<a><p:b/><q:c/>\n</b>", "doc"), Error);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace platform::xml
