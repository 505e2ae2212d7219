/*
 * Turns a source tree into a list of the includes that break the layer table. ScanIncludes takes
 * the sorted sources one by one, finds the layer of each from its first folder, or from kTopFiles
 * when it lies at the top, and matches its lines against a pattern for include directives. The
 * first part of the included path gives the target layer, and the row of the including layer
 * decides. A break is recorded and the scan goes on, so one run reports them all.
 */
#include "architecture/layering.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string_view>

#include "architecture/layers.h"

namespace layering {
namespace {

// The result points into kLayers, so two lookups of one name give the same address; MayInclude
// relies on that.
const Layer* FindLayer(std::string_view name) {
  const auto found =
      std::find_if(kLayers.begin(), kLayers.end(), [&](const Layer& layer) { return layer.name == name; });
  return found == kLayers.end() ? nullptr : &*found;
}

const Layer* LayerOfFile(const std::filesystem::path& relative) {
  const std::string first = relative.begin()->string();
  // "traffic/car.cpp" has a second part, so "traffic" is looked up as a layer; "main.cpp" has none
  // and goes to kTopFiles.
  if (std::next(relative.begin()) != relative.end()) return FindLayer(first);
  for (const auto& [file, layer] : kTopFiles)
    if (file == first) return FindLayer(layer);
  return nullptr;
}

bool MayInclude(const Layer& from, const Layer& to) {
  return &from == &to ||
         std::find(from.mayInclude.begin(), from.mayInclude.end(), to.name) != from.mayInclude.end();
}

bool IsCppSource(const std::filesystem::path& file) {
  static const std::vector<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  return std::find(kExtensions.begin(), kExtensions.end(), file.extension().string()) != kExtensions.end();
}

std::vector<std::filesystem::path> SourcesUnder(const std::filesystem::path& tree) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
    if (entry.is_regular_file() && IsCppSource(entry.path()))
      files.push_back(entry.path().lexically_relative(tree));
  // Directory order is the file system's; sorted, the report reads the same everywhere.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

IncludeScan ScanIncludes(const std::filesystem::path& tree) {
  // Quoted includes must all name a layer; bracketed ones are system headers unless they name one.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]*)[">])");
  IncludeScan scan;
  for (const std::filesystem::path& file : SourcesUnder(tree)) {
    const Layer* layer = LayerOfFile(file);
    if (!layer) {
      scan.breaks.push_back({file.generic_string(), "the file is in no layer's folder"});
      continue;
    }
    std::ifstream in(tree / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch include;
      if (!std::regex_search(line, include, kInclude)) continue;
      const std::string path = include[2];
      // Without a slash find gives npos and substr keeps the whole string, so "car.h" is itself
      // looked up and matches no layer.
      const Layer* target = FindLayer(path.substr(0, path.find('/')));
      // This comes before the count, so system headers do not add to includesRead.
      if (!target && include[1] == "<") continue;
      ++scan.includesRead;
      const std::string where = file.generic_string() + ":" + std::to_string(number);
      if (!target) scan.breaks.push_back({where, "\"" + path + "\" does not start with a layer's folder"});
      else if (!MayInclude(*layer, *target))
        scan.breaks.push_back({where, std::string(layer->name) + " may not include " +
                                          std::string(target->name) + " (" + path + ")"});
    }
  }
  return scan;
}

}  // namespace layering
