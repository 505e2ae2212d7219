// The command line: good lines give options, bad ones a message naming the
// problem (the program exits 2 on those), --help the help text.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/cli.h"

namespace {

using Args = std::vector<std::string>;

// Unwraps a line that should be accepted. A refusal is recorded as a failure carrying the parser's
// message, yet the caller still gets default options, so its later checks run and may fail as
// well. A help result also comes back as defaults, without a failure of its own.
app::Options Parsed(const Args& args) {
  const auto result = app::ParseCommandLine(args);
  // ADD_FAILURE records and goes on; the ASSERT macros expand to a plain return, which a function
  // with a return value can't use.
  if (const auto* error = std::get_if<app::UsageError>(&result)) ADD_FAILURE() << error->message;
  const auto* options = std::get_if<app::Options>(&result);
  return options ? *options : app::Options{};
}

TEST(CliTest, DefaultsWithoutArguments) {
  const app::Options options = Parsed({});
  EXPECT_TRUE(options.dataDir.empty());
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.frames.has_value());
  EXPECT_EQ(options.seed, 1u);
  EXPECT_TRUE(options.taps.empty());
  EXPECT_TRUE(options.screenshot.empty());
  EXPECT_TRUE(options.report.empty());
}

TEST(CliTest, EveryOptionTogether) {
  const app::Options options =
      Parsed({"--headless", "--frames", "120", "--seed", "18446744073709551615", "--data-dir", "/tmp/zt data",
              "--tap", "5:270,480", "--tap", "60:0.5,959.25", "--screenshot", "out/shot.png", "--report", "-"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120u);
  // This is 2^64 - 1, the largest 64-bit unsigned value; the table of bad lines holds the number
  // one above it, so the two pin the limit from both sides.
  EXPECT_EQ(options.seed, 18446744073709551615u);
  EXPECT_EQ(options.dataDir, "/tmp/zt data");
  // Taps add up where a repeated --seed overwrites. The size is asserted because indexing a
  // shorter vector below would be undefined.
  ASSERT_EQ(options.taps.size(), 2u);
  EXPECT_EQ(options.taps[0].frame, 5u);
  EXPECT_EQ(options.taps[0].x, 270);
  EXPECT_EQ(options.taps[0].y, 480);
  EXPECT_EQ(options.taps[1].frame, 60u);
  EXPECT_EQ(options.taps[1].x, 0.5f);
  EXPECT_EQ(options.taps[1].y, 959.25f);
  EXPECT_EQ(options.screenshot, "out/shot.png");
  EXPECT_EQ(options.report, "-");
}

TEST(CliTest, LaterValueOfARepeatedOptionWins) {
  EXPECT_EQ(Parsed({"--seed", "3", "--seed", "4"}).seed, 4u);
  // An optional holding 0 equals 0u and an empty one doesn't, so this tells a run of zero frames
  // from a line with no --frames.
  EXPECT_EQ(Parsed({"--frames", "0"}).frames, 0u);
}

TEST(CliTest, HelpWinsOverEverythingElse) {
  // Help is tried after a valid option and before an unknown one: --bogus alone is a usage error,
  // but with --help ahead of it the result is still Help.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--frames", "10", "--help"}, Args{"--help", "--bogus"}}) {
    const auto result = app::ParseCommandLine(args);
    ASSERT_TRUE(std::holds_alternative<app::Help>(result)) << args.back();
    EXPECT_NE(std::get<app::Help>(result).text.find("--tap FRAME:X,Y"), std::string::npos);
  }
}

// One refused line and a text its message must contain. Where a bad value was given, the text is
// that value (--frames ten expects ten); where the value is missing or empty there is nothing to
// quote, so it is the option's name.
struct BadLine {
  Args args;
  const char* mentions;  // the message names what is wrong
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadLine. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const BadLine& line, std::ostream* out) { *out << ::testing::PrintToString(line.args); }

class CliBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(CliBadLine, IsAUsageError) {
  const auto result = app::ParseCommandLine(GetParam().args);
  // Has to stop the test here: std::get below throws when the variant holds another alternative.
  ASSERT_TRUE(std::holds_alternative<app::UsageError>(result));
  EXPECT_NE(std::get<app::UsageError>(result).message.find(GetParam().mentions), std::string::npos)
      << std::get<app::UsageError>(result).message;
}

// The rows cover trailing characters (10x), a negative frame, a seed of 2^64, nan and inf, which
// C's number parsers accept, and None in the wrong case. --autoplay is a flag, so the 1 after it
// is a stray argument and is what the message names.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliBadLine,
    ::testing::Values(BadLine{{"--bogus"}, "--bogus"}, BadLine{{"headless"}, "headless"},
                      BadLine{{"--frames"}, "--frames"}, BadLine{{"--headless", "--seed"}, "--seed"},
                      BadLine{{"--frames", "ten"}, "ten"}, BadLine{{"--frames", "-1"}, "-1"},
                      BadLine{{"--frames", "10x"}, "10x"}, BadLine{{"--frames", ""}, "--frames"},
                      BadLine{{"--frames", "1e3"}, "1e3"}, BadLine{{"--seed", "1.5"}, "1.5"},
                      BadLine{{"--seed", "18446744073709551616"}, "18446744073709551616"},
                      BadLine{{"--tap", "5"}, "5"}, BadLine{{"--tap", "5:270"}, "5:270"},
                      BadLine{{"--tap", ":1,2"}, ":1,2"}, BadLine{{"--tap", "a:1,2"}, "a:1,2"},
                      BadLine{{"--tap", "5:1,2,3"}, "5:1,2,3"}, BadLine{{"--tap", "5:1,"}, "5:1,"},
                      BadLine{{"--tap", "5,1:2"}, "5,1:2"}, BadLine{{"--tap", "-1:1,2"}, "-1:1,2"},
                      BadLine{{"--tap", "5:nan,2"}, "5:nan,2"}, BadLine{{"--tap", "5:1,inf"}, "5:1,inf"},
                      BadLine{{"--screenshot", "shot.jpg"}, "shot.jpg"},
                      BadLine{{"--screenshot", "shot.png.txt"}, "shot.png.txt"},
                      BadLine{{"--screenshot"}, "--screenshot"}, BadLine{{"--report", ""}, "--report"},
                      BadLine{{"--audio-out", "run.mp3"}, "run.mp3"}, BadLine{{"--audio-out"}, "--audio-out"},
                      BadLine{{"--data-dir", ""}, "--data-dir"}, BadLine{{"--frames", "10", "--x"}, "--x"},
                      BadLine{{"--board"}, "--board"}, BadLine{{"--board", "-3"}, "-3"},
                      BadLine{{"--board", "ten"}, "ten"}, BadLine{{"--level", "-1"}, "-1"},
                      BadLine{{"--level", "2x"}, "2x"}, BadLine{{"--autoplay", "1"}, "1"},
                      BadLine{{"--owned-types", "0"}, "0"}, BadLine{{"--owned-types", "5x"}, "5x"},
                      BadLine{{"--video"}, "--video"}, BadLine{{"--video", "yes"}, "yes"},
                      BadLine{{"--video", "None"}, "None"}, BadLine{{"--video", ""}, "--video"},
                      BadLine{{"--press"}, "--press"}, BadLine{{"--press", ""}, "--press"},
                      BadLine{{"--press", "retry"}, "retry"}, BadLine{{"--press", "5"}, "5"},
                      BadLine{{"--press", "5:"}, "5:"}, BadLine{{"--press", ":retry"}, ":retry"},
                      BadLine{{"--press", "x:retry"}, "x:retry"},
                      BadLine{{"--press", "-1:retry"}, "-1:retry"},
                      BadLine{{"--press", "5:retry:"}, "5:retry:"}, BadLine{{"--press", "5::3"}, "5::3"},
                      BadLine{{"--press", "5:retry:x"}, "5:retry:x"},
                      BadLine{{"--press", "5:retry:1.5"}, "5:retry:1.5"},
                      BadLine{{"--press", "5:retry:1:2"}, "5:retry:1:2"},
                      BadLine{{"--press", "5:re try"}, "5:re try"},
                      BadLine{{"--press", "5:retry:99999999999"}, "5:retry:99999999999"}));

}  // namespace

TEST(CliTest, LangSetsTheSystemLanguageOfTheRun) {
  EXPECT_FALSE(Parsed({}).language.has_value());
  // The name is kept as written, region included; the parser doesn't reduce it to one of the
  // game's language codes.
  EXPECT_EQ(Parsed({"--lang", "zh_TW"}).language, "zh_TW");
  EXPECT_TRUE(std::holds_alternative<app::UsageError>(app::ParseCommandLine({"--lang", ""})));
  EXPECT_TRUE(std::holds_alternative<app::UsageError>(app::ParseCommandLine({"--lang"})));
}

TEST(CliTest, AutoplayAndBoardChooseHowTheRunIsPlayed) {
  EXPECT_FALSE(Parsed({}).autoplay);
  EXPECT_FALSE(Parsed({}).board.has_value());
  EXPECT_FALSE(Parsed({}).level.has_value());
  const app::Options options = Parsed({"--autoplay", "--board", "12", "--level", "0"});
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.board, 12);
  EXPECT_EQ(options.level, 0);
  EXPECT_FALSE(options.ownedTypes.has_value());
  EXPECT_EQ(Parsed({"--owned-types", "12"}).ownedTypes, 12);
}

TEST(CliTest, VideoSaysWhetherARewardedVideoIsReady) {
  EXPECT_FALSE(Parsed({}).videoAvailable.has_value());
  EXPECT_EQ(Parsed({"--video", "available"}).videoAvailable, true);
  // The comparison with false matters: EXPECT_FALSE on the optional would test whether it holds a
  // value, and an empty optional is not equal to false, so this passes only if none was stored as
  // a value.
  EXPECT_EQ(Parsed({"--video", "none"}).videoAvailable, false);
  EXPECT_EQ(Parsed({"--video", "none", "--video", "available"}).videoAvailable, true);
  const auto help = app::ParseCommandLine({"--help"});
  EXPECT_NE(std::get<app::Help>(help).text.find("--video available|none"), std::string::npos);
}

TEST(CliTest, PressesAreKeptInOrderWithTheirTypeAndId) {
  // The rows hold the edges of FRAME:TYPE[:ID]: no id gives nullopt while :0 gives 0, an id may be
  // negative, and the frame goes up to 2^64 - 1.
  const struct {
    const char* written;
    app::Press press;
  } cases[] = {
      {"0:retry", {0, "retry", std::nullopt}},
      {"120:heartContinue", {120, "heartContinue", std::nullopt}},
      {"7:levelEntry:12", {7, "levelEntry", 12}},
      {"7:garageEntry:0", {7, "garageEntry", 0}},
      {"18446744073709551615:x1Collect:-3", {18446744073709551615u, "x1Collect", -3}},
  };
  Args args;
  // All rows go into one command line, and their frames run 0, 120, 7, 7, 2^64 - 1, so a parser
  // that sorted presses by frame would fail here.
  for (const auto& c : cases) args.insert(args.end(), {"--press", c.written});
  const app::Options options = Parsed(args);
  ASSERT_EQ(options.presses.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].written);
    EXPECT_EQ(options.presses[i], cases[i].press);
    // The report names a missed press as the line wrote it.
    EXPECT_EQ(app::PressName(options.presses[i]), cases[i].written);
  }
  const auto help = app::ParseCommandLine({"--help"});
  EXPECT_NE(std::get<app::Help>(help).text.find("--press FRAME:TYPE[:ID]"), std::string::npos);
}
