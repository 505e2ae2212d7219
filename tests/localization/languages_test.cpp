// Which language a system language gives, and the popup that shows the current one.
#include <gtest/gtest.h>

#include "localization/language_popup.h"
#include "localization/languages.h"
#include "localizer_fixture.h"
#include "platform/services/locale.h"

namespace {

// Feeds locale strings to the localizer and compares the language codes it chooses, then builds a
// popup with one image per known language and compares the colours after each change of the saved
// language. The system language and the saved record are shared state: the first test clears its
// override at the end, and the popup's fixture begins with eng.
TEST(Languages, SystemLanguageChoosesTheCode) {
  struct Case {
    const char* locale;
    const char* code;
  } const cases[] = {
      {"zh_TW.UTF-8", "zh"}, {"zh_CN", "zh"}, {"zh-Hant", "zh"}, {"fr_CA.UTF-8", "fr"}, {"de_AT", "de"},
      {"ja_JP.UTF-8", "ja"}, {"ko_KR", "ko"},   {"ru_RU", "ru"},    {"es_MX", "es"},       {"en_GB", "eng"},
      {"pt_BR.UTF-8", "eng"}, {"C", "eng"},     {"POSIX", "eng"},   {"", "eng"},
  };
  for (const Case& c : cases) {
    platform::locale::SetSystemLanguage(c.locale);
    // Only the language part counts: zh_TW.UTF-8 and zh-Hant both give zh. A language without a
    // table of its own, such as pt_BR, falls back to eng, as does an empty locale.
    EXPECT_EQ(Localizer::DecideLanguage(), c.code) << c.locale;
  }
  // Clears the override, or the last row's locale would stay for later tests.
  platform::locale::SetSystemLanguage(std::nullopt);
}

class LanguagePopupTest : public testing_support::LocalizerFixture {
 protected:
  LanguagePopup& Popup() {
    LanguagePopup& popup = canvas().AddComponent<LanguagePopup>();
    // ButtonOf gives a pointer to the popup's member for a code, so each button field is filled
    // before SetLanguage colours them.
    for (const auto& language : localization::kLanguages)
      popup.*LanguagePopup::ButtonOf(language.code) =
          &engine().scene().CreateObject(std::string(language.code)).AddComponent<engine::Image>();
    return popup;
  }
};

TEST_F(LanguagePopupTest, HighlightsExactlyTheCurrentLanguage) {
  LanguagePopup& popup = Popup();
  const engine::Color highlight = Util::GetColor("FFD5F4", 1), plain = Util::GetColor("28B9FF", 1);
  for (const auto& current : localization::kLanguages) {
    pd::saveData().activeLanguage = std::string(current.code);
    popup.SetLanguage();
    // Looks at each button every time, so a highlight left over from the previous language fails.
    for (const auto& language : localization::kLanguages) {
      const engine::Color shown = (popup.*LanguagePopup::ButtonOf(language.code))->color;
      EXPECT_EQ(shown, language.code == current.code ? highlight : plain) << current.code << " " << language.code;
    }
  }
  // A code that matches no button must also take the highlight off the last language shown.
  pd::saveData().activeLanguage = "xx";
  popup.SetLanguage();
  for (const auto& language : localization::kLanguages)
    EXPECT_EQ((popup.*LanguagePopup::ButtonOf(language.code))->color, plain) << language.code;
}

}  // namespace
