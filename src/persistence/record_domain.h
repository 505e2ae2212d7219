#pragma once
// What a loaded record may hold beyond its types. The layers above know some of
// it (which vehicles exist) and fill it in; the rest follows from how the game
// reads each field.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

struct RecordDomain {
  // The vehicle ids with a catalogue row. Without them owned ids are kept as
  // read, only repeats and an empty list are mended.
  std::optional<std::vector<int>> knownCarIds;
};

// The game shows a level as activeLevel + 1 next to activeLevel + 2, in 32 bits.
inline constexpr std::int32_t kHighestLevel = std::numeric_limits<std::int32_t>::max() - 2;
// previousLevelPlayed before any level was played.
inline constexpr std::int32_t kNoLevelPlayed = -1;
// A high score of a board not played yet.
inline constexpr std::int32_t kNoScore = -1;
// didEnjoy before the player was asked.
inline constexpr std::int32_t kNotAskedToEnjoy = -1;
