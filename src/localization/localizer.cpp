/*
 * Keeps the loaded string table and the list of bound texts in one process-wide state. ParseXML
 * swaps in a table; str looks a key up, fills the component and records the binding;
 * UpdateReferences runs str again for each binding. Loading a table re-fills nothing by itself, so
 * a change of language needs the new activeLanguage saved and its table loaded before
 * UpdateReferences. A destroy listener drops the bindings of texts that go away.
 */
#include "localization/localizer.h"

#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "localization/languages.h"
#include "localization/quill_xml.h"
#include "localization/table_entries.h"
#include "localization/text_decoding.h"
#include "persistence/pd.h"
#include "platform/services/locale.h"
#include "platform/xml/xml_error.h"

namespace {

// The entries hold the texts that keyData and firstOfKey view, so a table
// moves and goes as one.
struct Table {
  localization::TableEntries entries;
  std::vector<StringKeyData> keyData;
  // Lookups name a key without its "^", so only keys that have one are found,
  // and by what follows it; the index is of the first such entry in keyData.
  std::unordered_map<std::string_view, std::size_t> firstOfKey;
};

struct State {
  Table table;
  std::vector<TextReference> references;
  // The index of each bound text in references. The two must change together, or a lookup would
  // reach another text's binding.
  std::unordered_map<const engine::Text*, std::size_t> referenceOf;
  std::set<std::uint64_t> listeningEngines;
};

State& state() {
  static State s;
  return s;
}

std::string WithNumber(std::string text, const std::string& number) {
  static const std::string kPlaceholder = "{number}";
  // The search resumes behind the inserted number, so a number that itself contains the
  // placeholder cannot make the loop run for ever. With "5", "{number} of {number}" becomes "5 of
  // 5".
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + number.size()))
    text.replace(at, kPlaceholder.size(), number);
  return text;
}

// The whole table or an exception; nothing of the current one is touched.
Table ReadTable(const std::string& resource) {
  const engine::Resources& resources = engine::Engine::Current().resources();
  Table table;
  table.entries = localization::TableEntries(
      localization::QuillXML(localization::DecodeText(resources.ReadText(resource)), resource));
  table.keyData.reserve(table.entries.size());
  int incomplete = 0;
  for (const auto& entry : table.entries) {
    if (entry.key && entry.value)
      table.keyData.push_back({*entry.key, *entry.value});
    else
      ++incomplete;
  }
  if (incomplete > 0)
    engine::log::Warning(resource + ": " + std::to_string(incomplete) + " entries without a key and a value left out");
  table.firstOfKey.reserve(table.keyData.size());
  for (std::size_t i = 0; i < table.keyData.size(); ++i) {
    const std::string_view key = table.keyData[i].key;
    // try_emplace keeps the first index: if entries 2 and 7 both have the key "^play", looking up
    // "play" gives entry 2. An entry keyed "play" without the mark stays in keyData but is never
    // found.
    if (key.starts_with('^')) table.firstOfKey.try_emplace(key.substr(1), i);
  }
  return table;
}

}  // namespace

const std::vector<StringKeyData>& Localizer::KeyData() { return state().table.keyData; }

const std::vector<TextReference>& Localizer::TextReferences() { return state().references; }

std::string Localizer::DecideLanguage() {
  return localization::CodeForSystemLanguage(platform::locale::SystemLanguage());
}

bool Localizer::ParseXML(const std::string& Lang) {
  const std::string resource = "pz_" + Lang + "_str";
  Table table;
  // Only a missing resource and an XML error turn into false; any other exception passes to the
  // caller. Either way the current table is untouched, because the swap comes after the try block.
  try {
    table = ReadTable(resource);
  } catch (const engine::MissingResource& error) {
    engine::log::Error("cannot load the string table: " + std::string(error.what()));
    return false;
  } catch (const platform::xml::Error& error) {
    engine::log::Error("cannot read the string table: " + std::string(error.what()));
    return false;
  }
  state().table = std::move(table);
  return true;
}

std::optional<std::string_view> Localizer::Find(const std::string& key) {
  const Table& table = state().table;
  const auto hit = table.firstOfKey.find(key);
  return hit == table.firstOfKey.end() ? std::nullopt : std::optional(table.keyData[hit->second].value);
}

void Localizer::str(engine::Text& textRef, const std::string& key, const std::string& _num) {
  const std::optional<std::string_view> value = Find(key);
  std::string text(value.value_or("not found"));
  if (!_num.empty()) text = WithNumber(std::move(text), _num);
  // A key that was not found is bound too, so a later table that has it fills the text on the next
  // UpdateReferences.
  SetReference(textRef, key, _num);
  textRef.text = std::move(text);
  textRef.font = std::string(localization::FontOf(pd::saveData().activeLanguage));
}

void Localizer::SetReference(engine::Text& textRef, const std::string& key, const std::string& _num) {
  State& s = state();
  // The size before the push_back is the index the new binding will get, so nothing may be added
  // to the list in between.
  auto [at, added] = s.referenceOf.try_emplace(&textRef, s.references.size());
  // The spacings are captured on the first binding only, before the lines below can set them to 0.
  // A text with characterSpacing 3 goes to 0 in French and back to 3 in English; capturing again
  // while in French would lose the 3.
  if (added) {
    s.references.push_back({&textRef, key, _num, textRef.characterSpacing, textRef.lineSpacing});
    ListenForDestroy(textRef);
  }
  // Taken after the push_back, which may move the list and leave an earlier reference dangling.
  TextReference& binding = s.references[at->second];
  binding.key = key;
  binding.num = _num;
  const bool english = pd::saveData().activeLanguage == localization::kDefaultLanguage;
  textRef.characterSpacing = english ? binding.charSpacing : 0;
  textRef.lineSpacing = english ? binding.lineSpacing : 0;
}

void Localizer::ListenForDestroy(engine::Text& textRef) {
  engine::Engine& engine = textRef.engine();
  // insert reports whether the id is new, so further texts of the same engine add no second
  // listener.
  if (!state().listeningEngines.insert(engine.id()).second) return;
  engine.AddDestroyListener([](engine::GameObject& object) {
    if (const engine::Text* text = object.GetComponent<engine::Text>()) Forget(*text);
  });
}

void Localizer::Forget(const engine::Text& textRef) {
  State& s = state();
  const auto hit = s.referenceOf.find(&textRef);
  if (hit == s.referenceOf.end()) return;
  s.references.erase(s.references.begin() + static_cast<std::ptrdiff_t>(hit->second));
  // Erasing shifts the later bindings down by one, so the index map is rebuilt: of bindings 0, 1
  // and 2, removing 1 turns 2 into 1. This keeps the order of first binding, at a cost that grows
  // with the number of bound texts.
  s.referenceOf.clear();
  for (std::size_t i = 0; i < s.references.size(); ++i) s.referenceOf.emplace(s.references[i].reference, i);
}

void Localizer::UpdateReferences() {
  State& s = state();
  for (std::size_t i = 0; i < s.references.size(); ++i) {
    // A copy, because str takes the key and number by reference while SetReference writes to this
    // same binding during the call.
    const TextReference binding = s.references[i];
    str(*binding.reference, binding.key, binding.num);
  }
}

std::string Localizer::GetString(const std::string& _key) { return std::string(Find(_key).value_or("none")); }

void Localizer::Reset() { state() = State{}; }
