#pragma once
// Which layer of src/ may include which, bottom first: each row names every
// layer it may include besides its own folder.
#include <string_view>
#include <utility>
#include <vector>

namespace layering {

struct Layer {
  std::string_view name;  // also its folder under src/
  std::vector<std::string_view> mayInclude;
};

inline const std::vector<Layer> kLayers = {
    {"engine", {}},
    {"platform", {"engine"}},
    {"persistence", {"engine", "platform"}},
    {"ui", {"engine", "platform", "persistence"}},
    // Localization and state stand side by side: neither knows the other.
    {"localization", {"engine", "platform", "persistence", "ui"}},
    {"state", {"engine", "platform", "persistence", "ui"}},
    {"services", {"engine", "platform", "persistence", "ui", "localization", "state"}},
    {"progression", {"engine", "platform", "persistence", "ui", "localization", "state", "services"}},
    {"traffic",
     {"engine", "platform", "persistence", "ui", "localization", "state", "services", "progression"}},
    {"game",
     {"engine", "platform", "persistence", "ui", "localization", "state", "services", "progression",
      "traffic"}},
    {"app",
     {"engine", "platform", "persistence", "ui", "localization", "state", "services", "progression",
      "traffic", "game"}},
};

// Files at the top of src/ and their layer; every other file belongs to the folder it is in.
inline const std::vector<std::pair<std::string_view, std::string_view>> kTopFiles = {{"main.cpp", "app"},
                                                                                     {"web_main.cpp", "app"}};

}  // namespace layering
