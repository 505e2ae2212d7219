// The checker zoomtown-strings runs: its output per file and its exit status.
#include "engine/core/log.h"
#include "localization/strings_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace localization {
namespace {

// The macro has to be a string literal, as it is joined with the file name at compile time.
const std::string kGood = ZOOMTOWN_TEST_DATA "/xml/strings_good.xml";
const std::string kBroken = ZOOMTOWN_TEST_DATA "/xml/strings_broken.xml";

struct CheckRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the checker inside the test process, with string streams in place of the standard ones, so
// that status, output and errors can be compared separately.
CheckRun Check(const std::vector<std::string>& args) {
  const engine::log::Capture log;  // the checker reports errors itself
  std::ostringstream out, err;
  const int status = RunStringsCheck(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(StringsCheck, PrintsTheEntriesAsTheLocalizerReadsThem) {
  const CheckRun run = Check({kGood});
  EXPECT_EQ(run.status, 0);
  // The raw string is split to insert the path. The exact text is compared, so field order,
  // spacing and the final newline all count. An entry without a value prints null, not an empty
  // string.
  EXPECT_EQ(run.out, R"({"file":")" + kGood +
                         R"(","entries":[{"key":"^play","value":"Play"},)"
                         R"({"key":"^collectNum","value":"Collect {number}"},{"key":"^keyOnly","value":null}]})"
                         "\n");
  EXPECT_EQ(run.err, "");
}

TEST(StringsCheck, PrintsTheWholeTreeWithTree) {
  const CheckRun run = Check({"--tree", kGood});
  ASSERT_EQ(run.status, 0);
  // ordered_json keeps the fields as they were printed. The default json type sorts its keys, and
  // the dump compared below would then start with "_text".
  const auto report = nlohmann::ordered_json::parse(run.out);
  const auto& tree = report["tree"];
  EXPECT_EQ(tree["name"], "strings");
  EXPECT_EQ(tree["attributes"].dump(), R"({"lang":"eng"})");
  EXPECT_TRUE(tree["_text"].is_string());
  const auto& key = tree["children"][0]["children"][0];
  EXPECT_EQ(key.dump(), R"({"name":"key","attributes":{},"_text":"^play","children":[]})");
}

// The attributes are z before b because sorting would swap them. The text of a is its content as
// markup, "<c/>", while c has no content at all and gives null.
TEST(StringsCheck, TreeShowsNullForNoTextAndAttributesInDocumentOrder) {
  const QuillXML root("<a z='1' b='2'><c/></a>");
  EXPECT_EQ(TreeJson(root).dump(), R"({"name":"a","attributes":{"z":"1","b":"2"},"_text":"<c/>",)"
                                   R"("children":[{"name":"c","attributes":{},"_text":null,"children":[]}]})");
}

// One good and one broken file: each still gets its own line of output, in argument order, but the
// single failure decides the status.
TEST(StringsCheck, ABrokenFileGivesItsPlaceAndAFailingStatus) {
  const CheckRun run = Check({kGood, kBroken});
  EXPECT_EQ(run.status, 1);
  std::istringstream lines(run.out);
  std::string good, broken;
  std::getline(lines, good);
  std::getline(lines, broken);
  EXPECT_TRUE(nlohmann::json::parse(good).contains("entries"));
  const auto error = nlohmann::json::parse(broken);
  EXPECT_EQ(error["file"], kBroken);
  EXPECT_EQ(error["error"]["line"], 4);
  EXPECT_EQ(error["error"]["column"], 26);
  // rfind with start position 0 can match only at the very beginning, so this asks whether the
  // error text starts with path, line and column.
  EXPECT_EQ(run.err.rfind(kBroken + ":4:26: ", 0), 0u) << run.err;
}

// A reason that quotes the table, cut inside a character by libxml2, once
// stopped the checker with an exception from the JSON writer.
TEST(StringsCheck, AReasonQuotingACutCharacterStillGivesItsLine) {
  const std::string cut = ZOOMTOWN_TEST_DATA "/xml/strings_cut_character.xml";
  CheckRun run{};
  // The run is declared outside the macro so that its result can still be examined afterwards.
  ASSERT_NO_THROW(run = Check({cut}));
  EXPECT_EQ(run.status, 1);
  const auto error = nlohmann::json::parse(run.out)["error"];
  EXPECT_NE(error["message"].get<std::string>().find("Comment not terminated"), std::string::npos) << run.out;
}

TEST(StringsCheck, AMissingFileFailsWithoutAPlace) {
  const CheckRun run = Check({ZOOMTOWN_TEST_DATA "/xml/no_such_table.xml"});
  EXPECT_EQ(run.status, 1);
  const auto error = nlohmann::json::parse(run.out)["error"];
  EXPECT_TRUE(error["line"].is_null());
  // The path is followed directly by ": ", with no line and column between, unlike the message for
  // a file that fails to parse.
  EXPECT_NE(run.err.find("no_such_table.xml: "), std::string::npos);
}

// Status 2 keeps a wrong call apart from status 1 for a file that failed. "--tree" alone is wrong
// because it leaves no file to check, and an unknown option is refused before the good file after
// it prints anything.
TEST(StringsCheck, UsageErrors) {
  EXPECT_EQ(Check({}).status, 2);
  EXPECT_EQ(Check({"--tree"}).status, 2);
  const CheckRun unknown = Check({"--entries", kGood});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
}

}  // namespace
}  // namespace localization
