#pragma once
// The program's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// A press and release on one frame, in reference pixels of the 540 × 960
// portrait frame: x to the right, y down from the top-left corner.
struct Tap {
  std::uint64_t frame;
  float x, y;
};

// A press of a button by its command type (and id), at its centre, on the
// first frame from `frame` on where a press reaches it.
struct Press {
  std::uint64_t frame;
  std::string type;
  std::optional<int> id;
  friend bool operator==(const Press&, const Press&) = default;
};
// As the command line writes it: "FRAME:TYPE" or "FRAME:TYPE:ID".
std::string PressName(const Press& press);

struct Options {
  std::filesystem::path dataDir;  // empty: the user's data folder
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::uint64_t seed = 1;
  std::vector<Tap> taps;
  std::vector<Press> presses;  // in the order given, each waiting for the one before
  std::filesystem::path screenshot;
  std::filesystem::path audioOut;  // the run's sound mixed into this WAV file, also headless
  std::string report;  // file path, "-" for stdout, empty for none
  std::optional<std::string> language;
  bool autoplay = false;        // the bot taps the vehicles
  bool demo = false;            // the toolkit's demo screen instead of play
  std::optional<int> board;     // the board id to play on instead of the level's
  std::optional<int> level;     // the level index the saved progress jumps to first
  std::optional<int> ownedTypes;  // the saved garage owns vehicle types 0 to N-1 first
  std::optional<bool> videoAvailable;  // over the setting: whether a rewarded video is ready
};

struct Help {
  std::string text;
};
struct UsageError {
  std::string message;
};

// Options, the help text for --help, or what is wrong with the line.
std::variant<Options, Help, UsageError> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace app
