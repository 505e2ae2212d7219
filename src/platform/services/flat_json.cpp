/*
 * nlohmann's SAX parser drives FlatHandler, which collects the keys and values of the outermost
 * object and stops the parse by returning false from a callback. TrackingIterator tells the
 * handler how far the parser has read, and line numbers are counted from that position.
 * ReadFlatObject puts a size-limited read in front and adds the file name to refusals of the
 * content.
 */
#include "platform/services/flat_json.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <set>

#include "platform/files/read_file.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxFileBytes = 64 * 1024;

// A key as it may appear in one log line.
std::string Shown(std::string_view key) {
  std::string shown(key.substr(0, 64));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
  return shown;
}

// nlohmann's SAX events carry no position: the parser reads through this
// iterator, which leaves behind how far it got.
class TrackingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // Copies share the reached pointer, so the parser's own copy of the iterator still reports to
  // the handler.
  TrackingIterator(const char* at, const char** reached) : at_(at), reached_(reached) {}
  reference operator*() const { return *at_; }
  TrackingIterator& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

class FlatHandler {
 public:
  explicit FlatHandler(std::string_view text) : text_(text), reached_(text.data()) {}

  const char** reached() { return &reached_; }
  FlatObject& entries() { return entries_; }
  const std::optional<std::string>& problem() const { return problem_; }

  bool null() { return Scalar(nullptr); }
  bool boolean(bool value) { return Scalar(value); }
  bool number_integer(json::number_integer_t value) { return Scalar(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Scalar(value); }
  bool number_float(json::number_float_t value, const std::string&) { return Scalar(value); }
  bool string(std::string& value) { return Scalar(std::move(value)); }
  bool binary(json::binary_t& value) { return Scalar(std::move(value)); }
  bool start_object(std::size_t) { return Open(json::object(), true); }
  bool start_array(std::size_t) { return Open(json::array(), false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    // Keys of nested objects are passed over without touching key_, so a fault inside a nested
    // value is reported after the outer key that holds it.
    if (depth_ != 1) return true;
    key_ = name;
    // Taken here, just after the key's closing quote was read; the value may stand on a later
    // line.
    keyLine_ = LineReached();
    // The SAX parser passes repeated keys on without complaint, so the handler has to catch them.
    if (seen_.insert(name).second) return true;
    return Refuse(Where(keyLine_, key_) + ": given twice");
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    // The parser's own message quotes the text around the fault: it may be a secret.
    const std::string where = key_.empty() ? ", before the first key" : ", after key \"" + Shown(key_) + "\"";
    return Refuse("line " + std::to_string(LineReached()) + where + ": not valid JSON");
  }

 private:
  // The line of the last character the parser read.
  int LineReached() const {
    const auto read = std::max<std::ptrdiff_t>(reached_ - text_.data(), 1) - 1;
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + read, '\n'));
  }

  bool Refuse(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  bool Scalar(json value) {
    if (depth_ == 0) return Refuse("line " + std::to_string(LineReached()) + ": the file must hold one JSON object");
    // Deeper values are accepted but not stored: their outer key already has its empty object or
    // array.
    if (depth_ == 1) entries_.push_back({key_, keyLine_, std::move(value)});
    return true;
  }

  bool Open(json empty, bool isObject) {
    // A top-level array goes to Scalar at depth 0, which refuses it.
    if (depth_ == 0 && !isObject) return Scalar(std::move(empty));
    // For {"a":{"b":1}} this stores "a" with an empty object and the depth becomes 2, so the 1 is
    // ignored until Close brings the depth back to 1.
    if (depth_ == 1) entries_.push_back({key_, keyLine_, std::move(empty)});
    ++depth_;
    return true;
  }

  bool Close() {
    --depth_;
    return true;
  }

  std::string_view text_;
  const char* reached_;
  int depth_ = 0;
  std::string key_;
  int keyLine_ = 0;
  std::set<std::string> seen_;
  FlatObject entries_;
  std::optional<std::string> problem_;
};

}  // namespace

std::string Where(int line, std::string_view key) {
  return "line " + std::to_string(line) + ", key \"" + Shown(key) + "\"";
}

Result<FlatObject> ParseFlatObject(std::string_view text) {
  FlatHandler handler(text);
  const TrackingIterator first(text.data(), handler.reached());
  const TrackingIterator last(text.data() + text.size(), handler.reached());
  // Text after the closing brace is a parse error too, as sax_parse is strict by default. The
  // handler returns false only through Refuse, which sets the problem read below.
  if (json::sax_parse(first, last, &handler)) return std::move(handler.entries());
  return Error{*handler.problem()};
}

Result<FlatObject> ReadFlatObject(const std::filesystem::path& file) {
  const auto bytes = files::ReadAll(file, kMaxFileBytes);
  if (!bytes) return Error{bytes.error()};
  // The view borrows bytes, which outlives the parse; the entries own their strings.
  auto entries = ParseFlatObject(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!entries) return Error{"refused " + file.string() + ", " + entries.error()};
  return entries;
}

}  // namespace platform
