// Parsing the largest string table into QuillXML and looking up every
// key, beside a bare libxml2 reader pass over the same text.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/resources.h"
#include "localization/localizer.h"
#include "localization/quill_xml.h"
#include "localization/table_entries.h"

namespace {

// The largest shipped string table, as the game reads it.
const std::string& Table() {
  static const std::string table = [] {
    const std::filesystem::path folder = engine::Resources::DefaultRoot() / "strings";
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (largest.empty() || entry.file_size() > std::filesystem::file_size(largest)) largest = entry.path();
    std::ifstream in(largest, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  return table;
}

// As the localizer reads a table: the entries in file order, those with a
// key and a value kept, each key that has its "^" indexed by what follows it,
// the first entry of a key winning; then every key looked up.
void XmlParseOurs(benchmark::State& state) {
  std::vector<std::string> keys;
  for (const auto& entry : localization::TableEntries(localization::QuillXML(Table())))
    keys.emplace_back(entry.key->substr(1));
  std::size_t found = 0;
  for (auto _ : state) {
    const localization::TableEntries entries{localization::QuillXML(Table())};
    std::vector<StringKeyData> keyData;
    keyData.reserve(entries.size());
    for (const auto& entry : entries)
      if (entry.key && entry.value) keyData.push_back({*entry.key, *entry.value});
    std::unordered_map<std::string_view, std::size_t> firstOfKey;
    firstOfKey.reserve(keyData.size());
    for (std::size_t i = 0; i < keyData.size(); ++i)
      if (keyData[i].key.starts_with('^')) firstOfKey.try_emplace(keyData[i].key.substr(1), i);
    found = 0;
    for (const std::string& key : keys) {
      const auto hit = firstOfKey.find(key);
      found += hit != firstOfKey.end();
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
