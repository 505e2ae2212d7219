#include "engine/core/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace engine {
namespace {

template <class Number>
Number ParseC(const char* text, char** end) {
  if constexpr (std::is_same_v<Number, float>) return std::strtof(text, end);
  else return std::strtod(text, end);
}

// The shortest decimal digits that read back as value (finite, not zero), and
// the power of ten of the first one: 0.015625 is "15625" and -2.
template <class Number>
std::string ShortestDigits(Number value, int& exponent) {
  char text[64];
  for (int precision = 1;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (ParseC<Number>(text, nullptr) == value || precision == std::numeric_limits<Number>::max_digits10)
      break;
  }
  const char* e = std::strchr(text, 'e');
  exponent = std::atoi(e + 1);
  std::string digits;
  for (const char* c = text; c != e; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

// std::to_chars's shortest form: plain or scientific, whichever is shorter,
// plain on a tie; the exponent with a sign and at least two digits.
template <class Number>
std::string ShortestForm(Number value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  int exponent = 0;
  const std::string digits = ShortestDigits(value, exponent);
  const int count = static_cast<int>(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += power;

  std::string plain;
  if (exponent < 0) {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= count) {
    // A whole number is written out exactly, not padded with zeros: as printf's %.0f does.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::abs(static_cast<double>(value)));
    plain = whole;
  } else {
    const auto point = static_cast<std::size_t>(exponent + 1);
    plain = digits.substr(0, point) + "." + digits.substr(point);
  }
  return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
  const std::string text = ShortestForm(value);
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// What std::from_chars takes in its general format: no blank or '+' before,
// no hexadecimal; the C library reads the rest the same way.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
  const std::string text(first, last);
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  const bool startsRight =
      text.size() > sign && (std::isdigit(static_cast<unsigned char>(text[sign])) || text[sign] == '.' ||
                             std::isalpha(static_cast<unsigned char>(text[sign])));
  if (!startsRight) return {first, std::errc::invalid_argument};
  // "0x1p3" reads as 0 followed by "x1p3", as std::from_chars reads it.
  const std::size_t hex = text.find_first_of("xX");
  const std::string readable = hex == sign + 1 && text[sign] == '0' ? text.substr(0, hex) : text;
  errno = 0;
  char* end = nullptr;
  const Number read = ParseC<Number>(readable.c_str(), &end);
  const auto length = end - readable.c_str();
  if (length == 0) return {first, std::errc::invalid_argument};
  // Out of range is too large or too small for any number of the type; a subnormal one still reads.
  if (errno == ERANGE && (read == 0 || std::isinf(read)))
    return {first + length, std::errc::result_out_of_range};
  value = read;
  return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return ToChars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return ToChars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return FromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return FromChars(first, last, value);
}

}  // namespace engine
