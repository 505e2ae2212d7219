// The language of a first launch follows the system's, from --lang or the
// locale variables, and the tutorial runs in it.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "platform/services/locale.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace {

struct LanguageCase {
  std::optional<const char*> lang;  // the --lang value; none leaves it to the variables
  const char* lcAll;
  const char* langVariable;
  const char* code;
};

// Between them the rows fix the precedence: --lang zh_TW beats LC_ALL fr_FR, and LC_ALL
// ko_KR.UTF-8 beats LANG fr_FR. Region and encoding are dropped (ja_JP.UTF-8 gives ja), and pt_BR
// and C fall back to eng.
const LanguageCase kCases[] = {
    {"eng", nullptr, nullptr, "eng"}, {"es", nullptr, nullptr, "es"},  {"fr", nullptr, nullptr, "fr"},
    {"de", nullptr, nullptr, "de"},   {"ru", nullptr, nullptr, "ru"},  {"zh", nullptr, nullptr, "zh"},
    {"ja", nullptr, nullptr, "ja"},   {"ko", nullptr, nullptr, "ko"},  {"zh_TW", "fr_FR", nullptr, "zh"},
    {std::nullopt, nullptr, "ja_JP.UTF-8", "ja"}, {std::nullopt, nullptr, "zh_TW", "zh"},
    {std::nullopt, nullptr, "pt_BR", "eng"},      {std::nullopt, "ko_KR.UTF-8", "fr_FR", "ko"},
    {std::nullopt, nullptr, "C", "eng"},
};

TEST(FirstLaunchLanguage, FollowsTheSystemsLanguageAndTheTutorialRuns) {
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(std::string(c.lang.value_or("-")) + " " + (c.lcAll ? c.lcAll : "-") + " " +
                 (c.langVariable ? c.langVariable : "-"));
    testing_support::ScopedVariable lcAll("LC_ALL", c.lcAll);
    // No row gives this one a value: in the POSIX order it ranks between LC_ALL and LANG, so one
    // from the tester's own shell could outrank the LANG under test.
    testing_support::ScopedVariable messages("LC_MESSAGES", nullptr);
    testing_support::ScopedVariable lang("LANG", c.langVariable);
    // Set before the game is built, and on each pass, so that a row without --lang doesn't inherit
    // the language of an earlier row.
    platform::locale::SetSystemLanguage(c.lang ? std::optional<std::string>(*c.lang) : std::nullopt);
    // A new folder per row makes each pass a first launch, with no record left by the row before.
    testing_support::TempFolder data;
    app::Options options;
    options.headless = true;
    options.dataDir = data.path();
    options.frames = 200;
    options.report = (data.path() / "report.json").string();
    app::ZoomtownGame game(options.dataDir);
    ASSERT_EQ(app::Run(options, game), 0);
    std::ifstream in(options.report);
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report.at("language"), c.code);
    EXPECT_EQ(report.at("tutorialState"), 1) << "the first panel is up";
  }
  // The setting outlives the loop, so it is cleared for later tests in the same process.
  platform::locale::SetSystemLanguage(std::nullopt);
}

}  // namespace
