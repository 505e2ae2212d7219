// A page's query as the command line: each part an option, values
// percent-decoded, the report to the page's file, file and window options refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/query_options.h"

namespace {

using Args = std::vector<std::string>;
// The two paths differ, so a report path handed to the screenshot option, or the reverse, fails
// the comparison.
const app::PageFiles kFiles = {"/tmp/page-report.json", "/tmp/page-shot.png"};

struct QueryCase {
  const char* query;
  Args arguments;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QueryCase; a failing case then shows its query.
void PrintTo(const QueryCase& line, std::ostream* out) { *out << line.query; }

class QueryArgumentsTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryArgumentsTest, ReadsAsTheCommandLine) {
  // Only the splitting and decoding are compared here, as plain words. That is why "?seed=" may
  // pass with an empty value. The holds_alternative check comes first because std::get throws on
  // the wrong alternative.
  const auto result = app::QueryArguments(GetParam().query, kFiles);
  ASSERT_TRUE(std::holds_alternative<Args>(result)) << std::get<app::UsageError>(result).message;
  EXPECT_EQ(std::get<Args>(result), GetParam().arguments);
}

// Order and repeats are kept, empty parts between ampersands vanish, and only the first equals
// sign splits, so "lang=x=y" gives "x=y". A plus must turn into a space before the escapes are
// decoded: "a+b%2Bc" becomes "a b+c", while the other order would lose the literal plus.
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryArgumentsTest,
    ::testing::Values(
        QueryCase{"", {}}, QueryCase{"?", {}}, QueryCase{"?&&", {}},
        QueryCase{"?autoplay&frames=600&report",
                  {"--autoplay", "--frames", "600", "--report", kFiles.report}},
        QueryCase{"frames=60", {"--frames", "60"}},
        QueryCase{"?screenshot&report&frames=9",
                  {"--screenshot", kFiles.screenshot, "--report", kFiles.report, "--frames", "9"}},
        QueryCase{"?press=30%3Aplay%3A2&lang=zh_TW", {"--press", "30:play:2", "--lang", "zh_TW"}},
        QueryCase{"?tap=5:270,480&tap=9%3a1%2C2", {"--tap", "5:270,480", "--tap", "9:1,2"}},
        QueryCase{"?lang=a+b%2Bc", {"--lang", "a b+c"}}, QueryCase{"?seed=", {"--seed", ""}},
        QueryCase{"?level=2&&board=7&", {"--level", "2", "--board", "7"}},
        QueryCase{"?lang=x=y", {"--lang", "x=y"}}));

struct RefusedQuery {
  const char* query;
  const char* mentions;  // the message names what is wrong
};

void PrintTo(const RefusedQuery& line, std::ostream* out) { *out << line.query; }

class RefusedQueryTest : public ::testing::TestWithParam<RefusedQuery> {};

// Going through ParseQuery covers both stages: a bad escape and a value the option cannot take,
// such as "ten" for frames, must end in the same UsageError.
TEST_P(RefusedQueryTest, IsAUsageError) {
  const auto result = app::ParseQuery(GetParam().query, kFiles);
  ASSERT_TRUE(std::holds_alternative<app::UsageError>(result));
  EXPECT_NE(std::get<app::UsageError>(result).message.find(GetParam().mentions), std::string::npos)
      << std::get<app::UsageError>(result).message;
}

// The report and screenshot options are accepted bare but refused with a value, so a query cannot
// choose the path. "%zz" has no hex digits, "%4" is cut short, and "la%g" puts the bad escape in
// the name.
INSTANTIATE_TEST_SUITE_P(
    Queries, RefusedQueryTest,
    ::testing::Values(RefusedQuery{"?data-dir=/x", "data-dir"}, RefusedQuery{"?headless", "headless"},
                      RefusedQuery{"?screenshot=a.png", "screenshot"},
                      RefusedQuery{"?audio-out=a.wav", "audio-out"}, RefusedQuery{"?report=-", "report"},
                      RefusedQuery{"?lang=%zz", "%zz"}, RefusedQuery{"?lang=ab%4", "%4"},
                      RefusedQuery{"?la%g=ja", "la%g"}, RefusedQuery{"?frames=ten", "ten"},
                      RefusedQuery{"?bogus", "--bogus"}, RefusedQuery{"?autoplay=1", "1"},
                      RefusedQuery{"?frames", "--frames"}));

TEST(ParseQueryTest, GivesTheOptionsOfTheSameCommandLine) {
  const auto result =
      app::ParseQuery("?autoplay&frames=600&report&screenshot&seed=7&level=1&lang=ja", kFiles);
  ASSERT_TRUE(std::holds_alternative<app::Options>(result));
  const auto& options = std::get<app::Options>(result);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.frames, 600u);
  EXPECT_EQ(options.report, kFiles.report);
  EXPECT_EQ(options.screenshot, kFiles.screenshot);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.level, 1);
  EXPECT_EQ(options.language, "ja");
  // The query names neither of these, so they must still hold their defaults.
  EXPECT_FALSE(options.headless);
  EXPECT_TRUE(options.dataDir.empty());
}

}  // namespace
