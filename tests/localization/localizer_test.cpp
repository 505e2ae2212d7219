// Texts by key: lookup, "{number}", bindings and their spacings, tables that cannot be read.
#include "localization/localizer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "ui/display/fonts.h"
#include "localizer_fixture.h"

namespace {

// Runs the localizer on small tables written to a temporary folder. SetUp writes them, makes the
// engine over that folder and loads the English one; the tests then bind texts by key, change
// tables and compare the words, fonts and spacings. The bindings are reached through static
// functions and not through the fixture, so tests that count them compare with a count of their
// own. After a change of table, UpdateReferences carries it to the bound texts.
class LocalizerTest : public testing_support::LocalizerFixture {
 protected:
  void SetUp() override {
    LocalizerFixture::SetUp();
    WriteTable("eng", "<strings>" + Entry("^play", "Play") + Entry("^collectNum", "Collect {number}") +
                          Entry("^twice", "{number} and {number}") + Entry("bare", "no caret") +
                          Entry("^^caret", "two carets") + Entry("^dup", "first") + Entry("^dup", "second") +
                          "<entry><key>^lonely</key></entry>" + "</strings>");
    WriteTable("ja", "<strings>" + Entry("^play", "プレイ") + Entry("^late", "遅い") + "</strings>");
    WriteTable("broken", "<strings><entry><key>^play</key><value>Play</strings>");
    // The engine is made on first use. It is needed here, before ParseXML, which gets a language
    // code and no path.
    engine();
    ASSERT_TRUE(Localizer::ParseXML("eng"));
  }
};

// A lookup puts one caret before the key, so "^caret" finds "^^caret" and "bare" finds nothing.
// Each placeholder is replaced, and an empty number leaves it standing. Using "{number}" as the
// number shows that replaced text is not searched again, which would never end.
TEST_F(LocalizerTest, LookupAndNumberSubstitution) {
  struct Case {
    const char* key;
    const char* num;
    const char* shown;
  } const cases[] = {
      {"play", "", "Play"},
      {"collectNum", "x1", "Collect x1"},
      {"collectNum", "", "Collect {number}"},
      {"twice", "7", "7 and 7"},
      {"twice", "{number}", "{number} and {number}"},
      {"bare", "", "not found"},  // only "^bare" would match
      {"^caret", "", "two carets"},
      {"caret", "", "not found"},
      {"dup", "", "first"},
      {"lonely", "", "not found"},  // an entry without a value is left out
      {"absent", "", "not found"},
  };
  for (const Case& c : cases) {
    engine::Text& text = NewText();
    Localizer::str(text, c.key, c.num);
    EXPECT_EQ(text.text, c.shown) << c.key << " with " << c.num;
  }
  EXPECT_EQ(Localizer::GetString("play"), "Play");
  // A miss gives "none" here, where str writes "not found" into the text.
  EXPECT_EQ(Localizer::GetString("bare"), "none");
  EXPECT_EQ(Localizer::GetString("absent"), "none");
}

TEST_F(LocalizerTest, RebindingKeepsOneBindingWithTheNewerKey) {
  engine::Text& text = NewText();
  const std::size_t before = Localizer::TextReferences().size();
  // A key that is missing from the table still makes a binding, which the next call must update
  // instead of adding a second.
  Localizer::str(text, "absent");
  Localizer::str(text, "collectNum", "x2");
  ASSERT_EQ(Localizer::TextReferences().size(), before + 1);
  EXPECT_EQ(Localizer::TextReferences().back().key, "collectNum");
  Localizer::UpdateReferences();
  // The number is kept with the binding, so a refresh fills it in again.
  EXPECT_EQ(text.text, "Collect x2");
}

TEST_F(LocalizerTest, SwitchingToJapaneseAndBackRestoresSpacingsAndFonts) {
  // Spacings other than zero, so that both the reset under Japanese and the return to 3 and -20
  // can be seen.
  engine::Text& tight = NewText(3, -20);
  engine::Text& plain = NewText();
  Localizer::str(tight, "play");
  Localizer::str(plain, "late");
  EXPECT_EQ(plain.text, "not found");

  Switch("ja");
  EXPECT_EQ(tight.text, "プレイ");
  EXPECT_EQ(plain.text, "遅い") << "a binding to a missing key fills once a table has it";
  for (const engine::Text* text : {&tight, &plain}) {
    EXPECT_EQ(text->font, Fonts::JP);
    EXPECT_EQ(text->characterSpacing, 0);
    EXPECT_EQ(text->lineSpacing, 0);
  }

  Switch("eng");
  EXPECT_EQ(tight.text, "Play");
  EXPECT_EQ(tight.font, Fonts::Base);
  EXPECT_EQ(tight.characterSpacing, 3);
  EXPECT_EQ(tight.lineSpacing, -20);
}

TEST_F(LocalizerTest, AnUnknownLanguageDrawsWithTheBaseFont) {
  // Only the record changes; the English table stays loaded. The font and spacing therefore follow
  // the saved language, not the table in use.
  pd::saveData().activeLanguage = "xx";
  engine::Text& text = NewText(2, 5);
  Localizer::str(text, "play");
  EXPECT_EQ(text.font, Fonts::Base);
  EXPECT_EQ(text.lineSpacing, 0);
}

TEST_F(LocalizerTest, ATableThatCannotBeReadKeepsTheCurrentOneAndSaysWhy) {
  // The first table exists but its XML is not closed properly, the second was never written. Both
  // must leave the English table from SetUp in use.
  for (const char* code : {"broken", "missing"}) {
    // A new capture for each code, so the first one's message cannot stand in for the second's.
    const engine::log::Capture log;
    EXPECT_FALSE(Localizer::ParseXML(code)) << code;
    EXPECT_TRUE(log.Contains(std::string("pz_") + code + "_str")) << code;
    EXPECT_EQ(Localizer::GetString("play"), "Play") << code;
  }
}

TEST_F(LocalizerTest, ADestroyedTextLeavesItsBinding) {
  engine::Text& text = NewText();
  Localizer::str(text, "play");
  const std::size_t bound = Localizer::TextReferences().size();
  engine().scene().Destroy(text.gameObject());
  // The binding is counted after a full frame, once the destroyed object has had a step in which
  // to go.
  engine().Step({});
  EXPECT_EQ(Localizer::TextReferences().size(), bound - 1);
  Localizer::UpdateReferences();  // would write through a dangling pointer
}

}  // namespace
