// The shipped string tables: the same keys in every language, "{number}"
// kept, and every character drawable with the language's own font.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/fonts.h"
#include "engine/resources/resources.h"
#include "localization/languages.h"
#include "localization/quill_xml.h"
#include "localization/table_entries.h"
#include "support/temp_folder.h"

namespace {

using Table = std::map<std::string, std::string>;

// Loads one language's table, so "eng" reads strings/pz_eng_str.xml under the default resource
// root. The checks sit here rather than in the tests, so each table read by any test has its keys
// checked again. A failure carries the language code, because the callers loop over languages.
Table Read(std::string_view code) {
  const auto root = localization::QuillXML::Load(engine::Resources::DefaultRoot() / "strings" /
                                                 ("pz_" + std::string(code) + "_str.xml"));
  Table table;
  for (const auto& entry : localization::TableEntries(*root)) {
    EXPECT_TRUE(entry.key && entry.value) << code;
    EXPECT_TRUE(entry.key->starts_with("^")) << code << ": " << *entry.key;
    // emplace does not overwrite: a repeated key keeps its first value and returns false, which is
    // what reports the repeat. Assigning with [] would hide it.
    EXPECT_TRUE(table.emplace(*entry.key, *entry.value).second) << code << " repeats " << *entry.key;
  }
  return table;
}

// Counts the occurrences by restarting the search one character after the start of the last hit.
// "{number} of {number}" hits at 0 and at 12, then finds nothing from 13 on, and gives 2.
int Placeholders(const std::string& text) {
  int count = 0;
  for (auto at = text.find("{number}"); at != std::string::npos; at = text.find("{number}", at + 1)) ++count;
  return count;
}

TEST(StringTables, EnglishHasEveryKeyTheScreensBind) {
  const Table english = Read("eng");
  // The keys stand here without their "^", which is put in front at the lookup below.
  for (const char* key :
       {"close", "mayorNeedsCash", "collectCash", "continue", "newCarsMoreMoney", "collectNum", "collectNum2", "cash",
        "play", "mayor", "niceJob", "collected", "enjoying", "yes", "no", "settings", "woah", "tapTruck", "greatJob",
        "tapUnfreeze", "seeHowLong", "tapToContinue", "howToPlay", "tapToStop", "dontCrash", "cars", "new", "jackPot",
        "excellent", "languageButton", "regular", "exclusive", "levelSelectAndInfiniteMode", "value"})
    EXPECT_TRUE(english.contains(std::string("^") + key)) << key;
}

TEST(StringTables, EveryLanguageHasTheKeysOfEnglishAndKeepsItsNumbers) {
  const Table english = Read("eng");
  for (const auto& language : localization::kLanguages) {
    const Table table = Read(language.code);
    std::set<std::string> keys, englishKeys;
    for (const auto& [key, value] : table) keys.insert(key);
    for (const auto& [key, value] : english) englishKeys.insert(key);
    // Comparing whole sets catches both a key the language lacks and one that English lacks, and
    // the failure prints both sets.
    EXPECT_EQ(keys, englishKeys) << language.code;
    for (const auto& [key, value] : table) {
      EXPECT_FALSE(value.empty()) << language.code << " " << key;
      // at() would throw for a key that English lacks. Such a key has already failed the set
      // comparison, so it is passed over here and the remaining keys are still checked.
      if (english.contains(key)) {
        EXPECT_EQ(Placeholders(value), Placeholders(english.at(key))) << language.code << " " << key;
      }
    }
  }
}

// The game's font list without its fallback chain, so a character only
// another script's font has still counts as missing.
TEST(StringTables, EveryCharacterHasAGlyphInItsLanguagesFont) {
  const testing_support::TempFolder assets;
  const engine::Resources shipped(engine::Resources::DefaultRoot());
  nlohmann::json list = nlohmann::json::parse(shipped.ReadText("fonts"));
  list["fallback"] = nlohmann::json::array();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the font library is built on this folder.
  std::ofstream(assets.path() / "fonts.json") << list.dump();
  const engine::Resources resources(assets.path());
  engine::FontLibrary fonts(resources);
  for (const auto& language : localization::kLanguages) {
    // Stops the whole test, since a glyph check with a font that did not open would say nothing
    // about the table.
    ASSERT_FALSE(fonts.Faces(language.font, true, 24).empty()) << language.font << " cannot be opened";
    for (const auto& [key, value] : Read(language.code)) {
      const std::u32string missing = fonts.MissingGlyphs(value, language.font, true);
      EXPECT_TRUE(missing.empty()) << language.code << " " << key << ": " << missing.size() << " characters missing";
    }
  }
}

}  // namespace
