#pragma once
// The words that name lanes and goals. Base words are directions of travel
// along the board's axes ("up" is increasing y, "right" increasing x); a lane
// name is a base word, optionally followed by a suffix that tells lanes of the
// same kind apart. Names compare exactly, case-sensitive.
#include <array>
#include <cstdint>
#include <string_view>

namespace directions {

inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kRight = "right";
inline constexpr std::array<std::string_view, 4> kBaseWords{kUp, kDown, kLeft, kRight};
// A lane's goal test derives from its travel vector when forceGoalType is this.
inline constexpr std::string_view kNoGoalType = "none";

bool IsBaseWord(std::string_view word);
// A base word, or a base word with a suffix.
bool IsLaneName(std::string_view name);
// Which of a board's cash lines lights for a lane name on that board.
int CashLineIndex(std::string_view laneName, std::int32_t boardID);

}  // namespace directions
