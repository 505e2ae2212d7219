#pragma once
// A page address's query read as the command line: "?autoplay&frames=600&report"
// is "--autoplay --frames 600 --report FILE", so a page takes the desktop's options.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli.h"

namespace app {

// Where a page has the run write what it shows once the run ends.
struct PageFiles {
  std::string report;      // the JSON report
  std::string screenshot;  // the last frame, as a PNG
};

// Each "name" or "name=value" part, percent-decoded ('+' a space), becomes
// "--name" and its value. "report" and "screenshot" take no value: they go to
// the page's files. The options that name other files or choose no window
// (data-dir, headless, audio-out) mean nothing in a page and are refused.
std::variant<std::vector<std::string>, UsageError> QueryArguments(std::string_view query,
                                                                  const PageFiles& files);

// The same options ParseCommandLine gives for those arguments.
std::variant<Options, Help, UsageError> ParseQuery(std::string_view query, const PageFiles& files);

}  // namespace app
