// Typed attribute values.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/core/number_text.h"
#include "localization/quill_xml.h"
#include "platform/xml/xml_error.h"

namespace localization {
namespace {

// The name is used only in GetAttribute's error message. Whole numbers are named by width, so a
// four-byte int gives 4 * 8 and reads int32; without its own branch a one-byte bool would read
// int8.
template <class T>
std::string TypeName() {
  if constexpr (std::same_as<T, bool>)
    return "bool";
  else if constexpr (std::same_as<T, std::string>)
    return "string";
  else if constexpr (std::floating_point<T>)
    return sizeof(T) == 4 ? "float" : "double";
  else
    return "int" + std::to_string(sizeof(T) * 8);
}

// Returns a view into the caller's text, not a copy. In " 12 " the first kept index is 1 and the
// last is 2, so 2 - 1 + 1 gives two characters.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    // tolower is undefined for negative values other than EOF, which a plain char above 0x7F can
    // be.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string Reason(std::string_view text, std::string_view problem) {
  std::string reason = "\"";
  reason += text;
  reason += "\" ";
  reason += problem;
  return reason;
}

// Surrounding blanks and a leading "+" are allowed, nothing else around the
// number. Returns the reason when the text does not convert.
template <class T>
std::optional<std::string> Convert(std::string_view text, T& out) {
  if constexpr (std::same_as<T, std::string>) {
    // Strings keep their surrounding blanks; only the bool and number branches trim.
    out = std::string(text);
    return std::nullopt;
  } else if constexpr (std::same_as<T, bool>) {
    const std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, "True") || EqualsIgnoringCase(word, "False")) {
      out = EqualsIgnoringCase(word, "True");
      return std::nullopt;
    }
    return Reason(text, "is neither True nor False");
  } else {
    std::string_view number = Trimmed(text);
    // "+5" is handed on as "5", but "+-5" keeps its plus so that it is not passed on as a plain
    // -5.
    if (number.starts_with('+') && !number.substr(1).starts_with('-')) number.remove_prefix(1);
    const auto [end, error] = engine::ReadNumber(number.data(), number.data() + number.size(), out);
    if (error == std::errc::result_out_of_range) return Reason(text, "is out of range");
    // Stopping before the last character counts as a failure too, so a number with something
    // behind it is refused, not cut short.
    if (error != std::errc() || end != number.data() + number.size()) return Reason(text, "is not a number");
    return std::nullopt;
  }
}

}  // namespace

template <AttributeType T>
T QuillXML::GetAttribute(std::string_view key, T defaultVal) const {
  const std::string* text = FindAttribute(key);
  // The default covers a missing attribute only; one that is present but does not convert throws.
  if (!text) return defaultVal;
  T value{};
  if (const auto reason = Convert(*text, value)) {
    throw platform::xml::Error("Expected attribute of type " + TypeName<T>() + " in [" + std::string(key) + "] in " +
                               ToOutterXMLString() + " File: " + _filePath + "\noriginal exception:" + *reason);
  }
  return value;
}

// The template's body is in this file, so a type needs an instantiation here before other sources
// can link against it.
template bool QuillXML::GetAttribute(std::string_view, bool) const;
template int QuillXML::GetAttribute(std::string_view, int) const;
template std::int64_t QuillXML::GetAttribute(std::string_view, std::int64_t) const;
template float QuillXML::GetAttribute(std::string_view, float) const;
template double QuillXML::GetAttribute(std::string_view, double) const;
template std::string QuillXML::GetAttribute(std::string_view, std::string) const;

}  // namespace localization
