#pragma once
// The exclusive tab's boards, authored beside the boards in
// exclusive_boards.json: {"boards": [41, 42, …]}.
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

// The ids in display order; an id that is not a registered board or is listed
// twice is left out, and an unreadable text gives an empty tab.
std::vector<int> ReadExclusiveBoards(std::string_view text, const std::function<bool(int id)>& registered);
// An empty tab while the file does not exist.
std::vector<int> LoadExclusiveBoards(const engine::Resources& resources);
