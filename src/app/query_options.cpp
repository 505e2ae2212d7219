/*
 * Turns a page's query into command line arguments and leaves their meaning to ParseCommandLine.
 * QueryArguments splits the raw text at '&' and at the first '=' and decodes the pieces
 * afterwards, so an escaped separator stays inside its name or value. The first bad part ends the
 * work with a UsageError, which ParseQuery passes on.
 */
#include "app/query_options.h"

#include <algorithm>
#include <array>
#include <optional>

namespace app {
namespace {

constexpr std::array<std::string_view, 3> kNotInAPage = {"data-dir", "headless", "audio-out"};

// The page's file for an option that names one, null for the others.
const std::string* PageFile(const std::string& name, const PageFiles& files) {
  if (name == "report") return &files.report;
  if (name == "screenshot") return &files.screenshot;
  return nullptr;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// For "%41" the digits 4 and 1 give 4 * 16 + 1 = 65, the letter A.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] != '%') {
      decoded += text[i];
    } else {
      // Both digits must be there: "%4" has size 2, so i + 2 reaches the end and it is refused.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

}  // namespace

std::variant<std::vector<std::string>, UsageError> QueryArguments(std::string_view query,
                                                                  const PageFiles& files) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<std::string> arguments;
  while (!query.empty()) {
    const std::string_view part = query.substr(0, query.find('&'));
    // Takes the '&' along with the part; the last part has none, and the minimum keeps the cut
    // within the text.
    query.remove_prefix(std::min(query.size(), part.size() + 1));
    if (part.empty()) continue;
    const auto equals = part.find('=');
    const auto name = PercentDecoded(part.substr(0, equals));
    // "name" has no value, but "name=" has an empty one, which becomes an argument of its own.
    const auto value = equals == std::string_view::npos ? std::optional<std::string>()
                                                        : PercentDecoded(part.substr(equals + 1));
    if (!name || (equals != std::string_view::npos && !value))
      return UsageError{"bad percent escape in " + std::string(part)};
    for (const std::string_view refused : kNotInAPage)
      if (*name == refused) return UsageError{"the page has no option " + *name};
    arguments.push_back("--" + *name);
    if (const std::string* file = PageFile(*name, files)) {
      // An empty value counts as well, so "report=" is refused.
      if (value) return UsageError{*name + " takes no value in a page"};
      arguments.push_back(*file);
    } else if (value) {
      arguments.push_back(*value);
    }
  }
  return arguments;
}

std::variant<Options, Help, UsageError> ParseQuery(std::string_view query, const PageFiles& files) {
  auto arguments = QueryArguments(query, files);
  if (const auto* error = std::get_if<UsageError>(&arguments)) return *error;
  return ParseCommandLine(std::get<std::vector<std::string>>(arguments));
}

}  // namespace app
