#pragma once
// Reads every #include of the C++ files under a source tree against the layer table.
#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct LayerBreak {
  std::string where;  // file:line, the file relative to the tree; the file alone when it is in no layer
  std::string rule;
};

struct IncludeScan {
  int includesRead = 0;
  std::vector<LayerBreak> breaks;
};

IncludeScan ScanIncludes(const std::filesystem::path& tree);

}  // namespace layering
