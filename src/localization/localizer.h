#pragma once
// Fixed texts by key in the current language. Binding a text component
// remembers it, so a change of language re-fills every bound text at once.
// The current language is the save record's activeLanguage.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

// One table entry; the key keeps its leading "^". Views of the current
// table's texts, valid until the next table is loaded or Reset.
struct StringKeyData {
  std::string_view key;
  std::string_view value;
};

// One bound text, with the spacings it had when first bound (the English ones).
struct TextReference {
  engine::Text* reference = nullptr;
  std::string key;  // without "^"
  std::string num;  // replaces "{number}"; "" for none
  float charSpacing = 0;
  float lineSpacing = 0;
};

class Localizer {
 public:
  // The current table, in file order; duplicates stay, lookups find the first.
  static const std::vector<StringKeyData>& KeyData();
  // In order of first binding. A text leaves the list only when its object is
  // destroyed, so no binding outlives its component.
  static const std::vector<TextReference>& TextReferences();

  // The code for the device's system language.
  static std::string DecideLanguage();
  // Loads the table "pz_" + Lang + "_str". When it cannot be read the current
  // table stays, the reason is logged and the result is false.
  static bool ParseXML(const std::string& Lang);
  // Binds textRef to key and fills it: its text (or "not found"), the font of
  // the current language, and for any language but English spacings of 0.
  static void str(engine::Text& textRef, const std::string& key, const std::string& _num = "");
  static void UpdateReferences();
  // The value for key, or "none"; binds nothing.
  static std::string GetString(const std::string& _key);
  // No table and no bound texts, as at process start; for the boot of a new game.
  static void Reset();

 private:
  static std::optional<std::string_view> Find(const std::string& key);
  static void SetReference(engine::Text& textRef, const std::string& key, const std::string& _num);
  static void ListenForDestroy(engine::Text& textRef);
  static void Forget(const engine::Text& textRef);
};
