#pragma once
// The remotely tuned whole numbers, asked from the remote-variable package
// once, at the first use of any of them, and kept for the process.
#include <cstdint>

class DVR {
 public:
  static std::int64_t CRASH_LESS_ON_LOSS();
  static std::int64_t LEVEL_ONE_CLOSE();
  static std::int64_t GAME_EASIER_ON_LOSS();

  // Forgets the values, so the next use asks again. Only for tests and the
  // boot of a new game.
  static void Reset();
};
