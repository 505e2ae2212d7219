// The system language from the POSIX locale variables, in their order of precedence.
#include "platform/services/locale.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace {

using testing_support::ScopedVariable;

// The language is what comes before the region, encoding or modifier, in lower case whatever the
// input's case. C and POSIX name no language and give an empty string.
TEST(Locale, LanguagePartOfALocaleName) {
  EXPECT_EQ(platform::locale::LanguageOf("zh_TW.UTF-8"), "zh");
  EXPECT_EQ(platform::locale::LanguageOf("PT-br"), "pt");
  EXPECT_EQ(platform::locale::LanguageOf("de_DE@euro"), "de");
  EXPECT_EQ(platform::locale::LanguageOf("C.UTF-8"), "");
  EXPECT_EQ(platform::locale::LanguageOf("POSIX"), "");
}

TEST(Locale, AllThenMessagesThenLangAndARunsOwnChoiceOverAll) {
  const ScopedVariable all("LC_ALL", nullptr), messages("LC_MESSAGES", "ja_JP.UTF-8"), lang("LANG", "fr_FR");
  EXPECT_EQ(platform::locale::SystemLanguage(), "ja");
  {
    // An empty variable counts as unset, so the choice passes on to LANG. The inner scope ends
    // before the next check.
    const ScopedVariable emptyMessages("LC_MESSAGES", "");
    EXPECT_EQ(platform::locale::SystemLanguage(), "fr");
  }
  {
    const ScopedVariable set("LC_ALL", "ko_KR");
    EXPECT_EQ(platform::locale::SystemLanguage(), "ko");
    platform::locale::SetSystemLanguage("ru");
    EXPECT_EQ(platform::locale::SystemLanguage(), "ru");
    // The choice set here belongs to the process and outlives the scoped variables, so it has to
    // be cleared for later tests.
    platform::locale::SetSystemLanguage(std::nullopt);
  }
}

}  // namespace
