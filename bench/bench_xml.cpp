// Parsing a string table of realistic size into QuillXML and looking up every
// key, beside a bare libxml2 reader pass over the same text.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "localization/quill_xml.h"

namespace {

constexpr int kEntries = 300;

std::string Key(int i) { return "screen" + std::to_string(i % 17) + "Label" + std::to_string(i); }

// Values of the lengths and scripts the tables hold, some with "{number}".
std::string Value(int i) {
  static const char* const phrases[] = {
      "Tap a car to stop it",
      "Collect {number}",
      "Gro\xC3\x9F"
      "artig! Weiter so",
      "\xD0\x9D\xD0\xB0\xD0\xB6\xD0\xBC\xD0\xB8\xD1\x82\xD0\xB5, \xD1\x87\xD1\x82\xD0\xBE\xD0\xB1\xD1\x8B "
      "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB4\xD0\xBE\xD0\xBB\xD0\xB6\xD0\xB8\xD1\x82\xD1\x8C",
      "\xE8\xBD\xA6\xE3\x82\x92\xE3\x82\xBF\xE3\x83\x83\xE3\x83\x97\xE3\x81\x97\xE3\x81\xA6\xE6\xAD\xA2"
      "\xE3\x82\x81\xE3\x82\x88\xE3\x81\x86",
      "The mayor needs cash for the new bridge. Help the town and keep the traffic moving!",
  };
  std::string value = phrases[i % std::size(phrases)];
  if (i % 5 == 0) value += " {number}";
  return value;
}

std::string StringTable() {
  std::string table = "<strings>\n";
  for (int i = 0; i < kEntries; ++i) {
    table += "   <entry>\n      <key>^" + Key(i) + "</key>\n      <value>" + Value(i) + "</value>\n   </entry>\n";
  }
  return table + "</strings>";
}

const std::string& Table() {
  static const std::string table = StringTable();
  return table;
}

// As the localizer reads a table: the entries in file order, then every key
// looked up with its "^", the first entry of a key winning.
void XmlParseOurs(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int i = 0; i < kEntries; ++i) keys.push_back(Key(i));
  std::size_t found = 0;
  for (auto _ : state) {
    const localization::QuillXML root(Table());
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(root.NumChildren());
    for (int i = 0; i < root.NumChildren(); ++i) {
      const localization::QuillXML& entry = *root.GetChildAt(i);
      entries.emplace_back(entry.GetChildAt(0)->Text(), entry.GetChildAt(1)->Text());
    }
    std::unordered_map<std::string_view, const std::string*> firstValue;
    firstValue.reserve(entries.size());
    for (const auto& [key, value] : entries) firstValue.try_emplace(key, &value);
    found = 0;
    for (const std::string& key : keys) {
      const auto hit = firstValue.find("^" + key);
      found += hit != firstValue.end();
      benchmark::DoNotOptimize(hit);
    }
  }
  if (found != keys.size()) state.SkipWithError("a key was not found");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Table().size()));
}

void XmlParseBaseline(benchmark::State& state) {
  for (auto _ : state) {
    xmlTextReaderPtr reader =
        xmlReaderForMemory(Table().data(), static_cast<int>(Table().size()), nullptr, "UTF-8", XML_PARSE_NONET);
    int nodes = 0;
    while (xmlTextReaderRead(reader) == 1) ++nodes;
    xmlFreeTextReader(reader);
    benchmark::DoNotOptimize(nodes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Table().size()));
}

}  // namespace

BENCHMARK(XmlParseOurs)->Name("XmlParse/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlParseBaseline)->Name("XmlParse/baseline")->Unit(benchmark::kMicrosecond);
