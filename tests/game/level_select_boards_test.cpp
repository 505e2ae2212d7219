// The exclusive tab's board list as authored beside the boards: ids in their
// order, with what is not a registered board left out and an unreadable file
// read as an empty tab.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/levelselect/exclusive_boards.h"

namespace {

TEST(ExclusiveBoards, KeepsRegisteredIdsInTheirOrder) {
  const std::set<int> registered{41, 42, 43, 45};
  const auto isBoard = [&registered](int id) { return registered.count(id) > 0; };
  const struct {
    const char* text;
    std::vector<int> boards;
  } cases[] = {
      {R"({"boards": [43, 41, 42]})", {43, 41, 42}},
      {R"({"boards": [41, 44, 45]})", {41, 45}},  // 44 has no board
      {R"({"boards": [42, 42, 41]})", {42, 41}},
      {R"({"boards": [41, "42", 4.5, -1, 43]})", {41, 43}},
      {R"({"boards": []})", {}},
      {R"({"levels": [41]})", {}},
      {R"([41, 42])", {}},
      {"not json", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadExclusiveBoards(c.text, isBoard), c.boards);
  }
}

}  // namespace
