#pragma once
// Numbers as the shortest text that reads back the same ("1", "0.5", "-2.25"),
// and read back from text. Some standard libraries (a browser build's) have
// std::to_chars and std::from_chars for integers only; there the floating
// point ones below stand in, with the same results.
#include <charconv>
#include <string>
#include <type_traits>

namespace engine {

#ifdef __cpp_lib_to_chars
inline constexpr bool kStandardFloatChars = true;
#else
inline constexpr bool kStandardFloatChars = false;
#endif

// As std::to_chars(first, last, value) and std::from_chars(first, last, value).
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

template <class Number>
std::from_chars_result ReadNumber(const char* first, const char* last, Number& value) {
  if constexpr (std::is_floating_point_v<Number> && !kStandardFloatChars)
    return FloatFromChars(first, last, value);
  else return std::from_chars(first, last, value);
}

template <class Number>
std::string ShortestText(Number value) {
  char buffer[64];
  std::to_chars_result result;
  if constexpr (std::is_floating_point_v<Number> && !kStandardFloatChars)
    result = FloatToChars(buffer, buffer + sizeof buffer, value);
  else result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine
