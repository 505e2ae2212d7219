/*
 * Tests lane names against the base words and turns a lane name and board into a cash line index.
 * CashLineIndex sends plain "up" and "down" to the functions that depend on the board and looks
 * other names up in a fixed table. The match is exact, so "up2" comes from the table and ignores
 * the board.
 */
#include "traffic/directions.h"

#include <algorithm>
#include <initializer_list>

namespace directions {
namespace {

bool IsOneOf(std::int32_t id, std::initializer_list<std::int32_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Boards not listed get 2: board 10 gives 0, board 38 gives 1 and board 11 gives 2.
int UpIndex(std::int32_t boardID) {
  if (IsOneOf(boardID, {10, 16, 21, 22, 28, 30, 32, 33, 37})) return 0;
  if (boardID == 38) return 1;
  return 2;
}

int DownIndex(std::int32_t boardID) {
  if (IsOneOf(boardID, {3, 8, 21, 22})) return 1;
  if (IsOneOf(boardID, {24, 35, 36, 39})) return 2;
  if (boardID == 26) return 4;
  return 3;
}

struct NamedIndex {
  std::string_view name;
  int index;
};

constexpr NamedIndex kFixedIndices[] = {
    {"left", 0},       {"leftTop", 0},     {"upLeft", 0},      {"upRight", 0},   {"rightTop", 0},
    {"left25-0", 0},   {"up2", 0},         {"right", 1},       {"leftBottom", 1}, {"rightBottom", 1},
    {"left25-1", 1},   {"right25-0", 2},   {"right2", 3},      {"right25-1", 3}, {"left2", 5},
};

}  // namespace

bool IsBaseWord(std::string_view word) {
  return std::find(kBaseWords.begin(), kBaseWords.end(), word) != kBaseWords.end();
}

// Only the start of the name is tested, so a suffix of any form passes.
bool IsLaneName(std::string_view name) {
  return std::any_of(kBaseWords.begin(), kBaseWords.end(),
                     [name](std::string_view base) { return name.starts_with(base); });
}

int CashLineIndex(std::string_view laneName, std::int32_t boardID) {
  if (laneName == kUp) return UpIndex(boardID);
  if (laneName == kDown) return DownIndex(boardID);
  for (const NamedIndex& entry : kFixedIndices)
    if (entry.name == laneName) return entry.index;
  // A name found nowhere gets the same index as "left".
  return 0;
}

}  // namespace directions
