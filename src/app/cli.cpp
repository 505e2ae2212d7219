/*
 * Turns the argument list into filled Options, a help text or a usage error, reading from left to
 * right and stopping at the first help request or mistake. Two tables built for each call drive
 * the loop: one maps an option to a function that checks and stores its value, the other maps a
 * flag to the bool it sets. Both write into the same local Options, which is returned only when
 * the whole line was accepted. The small parsers above them take compound values such as taps and
 * presses apart.
 */
#include "app/cli.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "engine/core/number_text.h"

namespace app {
namespace {

constexpr const char* kHelp =
    "Usage: zoomtown [options]\n"
    "\n"
    "  --data-dir DIR        where the save file lives (default: the user's data folder)\n"
    "  --headless            run without a window or sound, as fast as possible\n"
    "  --frames N            stop after N frames\n"
    "  --seed N              seed of the random source (default 1)\n"
    "  --tap FRAME:X,Y       press and release at X,Y on that frame; X,Y in pixels of the\n"
    "                        540x960 portrait frame from its top-left corner (repeatable)\n"
    "  --press FRAME:TYPE[:ID]\n"
    "                        from that frame on, press the first button of that command type\n"
    "                        (and id) that a press reaches, at its centre; each waits for the\n"
    "                        one before (repeatable). Exit status 3 when one never found its\n"
    "                        button, 2 when no button or command has the type\n"
    "  --screenshot FILE.png save the last frame as a picture\n"
    "  --audio-out FILE.wav  mix the run's sound into a WAV file in step with its frames\n"
    "                        instead of playing it (also with --headless)\n"
    "  --report FILE|-       write a JSON report of the run at exit (- for standard output)\n"
    "  --lang CODE           the system language for this run, e.g. ja or zh_TW (default: the\n"
    "                        locale of LC_ALL, LC_MESSAGES or LANG)\n"
    "  --autoplay            a bot plays: it taps vehicles as a returning player would and\n"
    "                        answers the screens between runs as a keen one would\n"
    "  --board ID            play on board ID instead of the current level's (past the tutorial)\n"
    "  --level N             move the saved progress to level index N (0 is the first) and play it\n"
    "  --owned-types N       make the saved garage own vehicle types 0 to N-1, as a returning\n"
    "                        player's would\n"
    "  --video available|none\n"
    "                        whether a rewarded video is ready to show (default: the setting\n"
    "                        rewardedVideoAvailable)\n"
    "  --demo                show the toolkit's demo screen (and the first-play opening)\n"
    "  --help                show this text\n";

// Accepts the text only when the number uses it up to the end, so "12x" fails although it begins
// with digits. The callers rely on this to refuse stray characters after a field.
template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  if (text.empty()) return false;
  const auto result = engine::ReadNumber(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseTap(std::string_view text, Tap& tap) {
  const auto colon = text.find(':');
  // The comma is looked for after the colon, which keeps the length of the x field from wrapping
  // below zero. In "120:270,480" the colon is at 3 and the comma at 7, so x is the three
  // characters from 4 on. Without a colon the search starts at 0 merely to have a valid start, and
  // the next line refuses the text.
  const auto comma = text.find(',', colon == std::string_view::npos ? 0 : colon);
  if (colon == std::string_view::npos || comma == std::string_view::npos) return false;
  // from_chars also reads "nan" and "inf", which are no place on the screen.
  return ParseNumber(text.substr(0, colon), tap.frame) &&
         ParseNumber(text.substr(colon + 1, comma - colon - 1), tap.x) &&
         ParseNumber(text.substr(comma + 1), tap.y) && std::isfinite(tap.x) && std::isfinite(tap.y);
}

// A type is a command name: no colon, no blank.
bool ParsePress(std::string_view text, Press& press) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || !ParseNumber(text.substr(0, colon), press.frame)) return false;
  const std::string_view rest = text.substr(colon + 1);
  const auto idColon = rest.find(':');
  // Without a second colon idColon is npos, and substr then takes all that is left as the type.
  // "30:retry:2" gives frame 30, type "retry" and id 2.
  const std::string_view type = rest.substr(0, idColon);
  if (type.empty() || type.find_first_of(" \t") != std::string_view::npos) return false;
  press.type = type;
  // Clears an id the caller's object may already hold, since the return below leaves it untouched.
  press.id.reset();
  if (idColon == std::string_view::npos) return true;
  int id;
  // A colon with nothing after it fails here, because an empty id is not a number; so does "1:2",
  // as the second colon is left unread.
  if (!ParseNumber(rest.substr(idColon + 1), id)) return false;
  press.id = id;
  return true;
}

}  // namespace

// Writes the form that ParsePress reads, so the two must change together. The id is tested for
// presence, not for value, and an id of 0 is therefore written too.
std::string PressName(const Press& press) {
  std::string name = std::to_string(press.frame) + ":" + press.type;
  if (press.id) name += ":" + std::to_string(*press.id);
  return name;
}

std::variant<Options, Help, UsageError> ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  using Setter = std::function<bool(const std::string&)>;
  // Each setter returns false to refuse its value, which the loop reports as a usage error. A
  // setter may store before it checks, because a refused line discards the options altogether.
  // Given twice, an option keeps its last value, except that taps and presses are added to their
  // lists in order.
  const std::map<std::string, Setter> withValue = {
      {"--data-dir", [&](const std::string& v) { options.dataDir = v; return !v.empty(); }},
      {"--frames", [&](const std::string& v) {
         // Read into a plain number first, as the option itself is an optional that stays empty
         // when no limit is given.
         std::uint64_t n;
         if (!ParseNumber(v, n)) return false;
         options.frames = n;
         return true;
       }},
      {"--seed", [&](const std::string& v) { return ParseNumber(v, options.seed); }},
      {"--tap", [&](const std::string& v) {
         Tap tap;
         if (!ParseTap(v, tap)) return false;
         options.taps.push_back(tap);
         return true;
       }},
      {"--press", [&](const std::string& v) {
         Press press;
         if (!ParsePress(v, press)) return false;
         options.presses.push_back(std::move(press));
         return true;
       }},
      {"--screenshot", [&](const std::string& v) {
         options.screenshot = v;
         // The length test comes first so that size() - 4 cannot wrap, and it also demands a name
         // before the extension: "a.png" passes, ".png" does not. The comparison is
         // case-sensitive, so "a.PNG" is refused.
         return v.size() > 4 && v.substr(v.size() - 4) == ".png";
       }},
      {"--audio-out", [&](const std::string& v) {
         options.audioOut = v;
         return v.size() > 4 && v.substr(v.size() - 4) == ".wav";
       }},
      {"--report", [&](const std::string& v) { options.report = v; return !v.empty(); }},
      {"--board", [&](const std::string& v) {
         int id;
         // Zero is a valid id, so only negative numbers are refused.
         if (!ParseNumber(v, id) || id < 0) return false;
         options.board = id;
         return true;
       }},
      {"--level", [&](const std::string& v) {
         int index;
         if (!ParseNumber(v, index) || index < 0) return false;
         options.level = index;
         return true;
       }},
      {"--owned-types", [&](const std::string& v) {
         int count;
         // The count must be at least 1, which makes type 0 the smallest garage that can be asked
         // for.
         if (!ParseNumber(v, count) || count < 1) return false;
         options.ownedTypes = count;
         return true;
       }},
      {"--lang", [&](const std::string& v) { options.language = v; return !v.empty(); }},
      {"--video", [&](const std::string& v) {
         if (v != "available" && v != "none") return false;
         options.videoAvailable = v == "available";
         return true;
       }},
  };
  // These pointers lead into the local options, so the table must not outlive this call.
  const std::map<std::string, bool*> flags = {
      {"--headless", &options.headless}, {"--autoplay", &options.autoplay}, {"--demo", &options.demo}};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help wins over whatever stands to its right, but a mistake to its left has already returned
    // an error.
    if (argument == "--help" || argument == "-h") return Help{kHelp};
    if (auto flag = flags.find(argument); flag != flags.end()) {
      *flag->second = true;
      continue;
    }
    // The name must match the whole argument, so "--seed=5" is an unknown option; the value has to
    // be the next argument.
    auto it = withValue.find(argument);
    if (it == withValue.end()) return UsageError{"unknown option " + argument};
    if (i + 1 >= arguments.size()) return UsageError{argument + " needs a value"};
    // Advancing i here keeps the loop from reading the value as an option of its own. The value is
    // taken whatever it looks like, which lets "--report -" through.
    const std::string& value = arguments[++i];
    if (!it->second(value)) return UsageError{"bad value for " + argument + ": " + value};
  }
  return options;
}

}  // namespace app
