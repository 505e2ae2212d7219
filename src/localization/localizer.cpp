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

struct State {
  std::vector<StringKeyData> keyData;
  std::unordered_map<std::string, std::size_t> firstOfKey;  // "^key" → index in keyData
  std::vector<TextReference> references;
  std::unordered_map<const engine::Text*, std::size_t> referenceOf;
  std::set<std::uint64_t> listeningEngines;
};

State& state() {
  static State s;
  return s;
}

std::string WithNumber(std::string text, const std::string& number) {
  static const std::string kPlaceholder = "{number}";
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + number.size()))
    text.replace(at, kPlaceholder.size(), number);
  return text;
}

// The whole table or an exception; nothing of the current one is touched.
std::vector<StringKeyData> ReadTable(const std::string& resource) {
  const engine::Resources& resources = engine::Engine::Current().resources();
  const localization::QuillXML root(localization::DecodeText(resources.ReadText(resource)), resource);
  std::vector<StringKeyData> table;
  int incomplete = 0;
  for (auto& entry : localization::TableEntries(root)) {
    if (entry.key && entry.value)
      table.push_back({std::move(*entry.key), std::move(*entry.value)});
    else
      ++incomplete;
  }
  if (incomplete > 0)
    engine::log::Warning(resource + ": " + std::to_string(incomplete) + " entries without a key and a value left out");
  return table;
}

}  // namespace

const std::vector<StringKeyData>& Localizer::KeyData() { return state().keyData; }

const std::vector<TextReference>& Localizer::TextReferences() { return state().references; }

std::string Localizer::DecideLanguage() {
  return localization::CodeForSystemLanguage(platform::locale::SystemLanguage());
}

bool Localizer::ParseXML(const std::string& Lang) {
  const std::string resource = "pz_" + Lang + "_str";
  std::vector<StringKeyData> table;
  try {
    table = ReadTable(resource);
  } catch (const engine::MissingResource& error) {
    engine::log::Error("cannot load the string table: " + std::string(error.what()));
    return false;
  } catch (const platform::xml::Error& error) {
    engine::log::Error("cannot read the string table: " + std::string(error.what()));
    return false;
  }
  State& s = state();
  s.keyData = std::move(table);
  s.firstOfKey.clear();
  for (std::size_t i = 0; i < s.keyData.size(); ++i) s.firstOfKey.try_emplace(s.keyData[i].key, i);
  return true;
}

const std::string* Localizer::Find(const std::string& key) {
  const State& s = state();
  const auto hit = s.firstOfKey.find("^" + key);
  return hit == s.firstOfKey.end() ? nullptr : &s.keyData[hit->second].value;
}

void Localizer::str(engine::Text& textRef, const std::string& key, const std::string& _num) {
  const std::string* value = Find(key);
  std::string text = value ? *value : "not found";
  if (!_num.empty()) text = WithNumber(std::move(text), _num);
  SetReference(textRef, key, _num);
  textRef.text = std::move(text);
  textRef.font = std::string(localization::FontOf(pd::saveData().activeLanguage));
}

void Localizer::SetReference(engine::Text& textRef, const std::string& key, const std::string& _num) {
  State& s = state();
  auto [at, added] = s.referenceOf.try_emplace(&textRef, s.references.size());
  if (added) {
    s.references.push_back({&textRef, key, _num, textRef.characterSpacing, textRef.lineSpacing});
    ListenForDestroy(textRef);
  }
  TextReference& binding = s.references[at->second];
  binding.key = key;
  binding.num = _num;
  const bool english = pd::saveData().activeLanguage == localization::kDefaultLanguage;
  textRef.characterSpacing = english ? binding.charSpacing : 0;
  textRef.lineSpacing = english ? binding.lineSpacing : 0;
}

void Localizer::ListenForDestroy(engine::Text& textRef) {
  engine::Engine& engine = textRef.engine();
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
  s.referenceOf.clear();
  for (std::size_t i = 0; i < s.references.size(); ++i) s.referenceOf.emplace(s.references[i].reference, i);
}

void Localizer::UpdateReferences() {
  State& s = state();
  for (std::size_t i = 0; i < s.references.size(); ++i) {
    const TextReference binding = s.references[i];
    str(*binding.reference, binding.key, binding.num);
  }
}

std::string Localizer::GetString(const std::string& _key) {
  const std::string* value = Find(_key);
  return value ? *value : "none";
}

void Localizer::Reset() { state() = State{}; }
