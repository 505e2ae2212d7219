#pragma once
// Numbers as the shortest text that reads back the same ("1", "0.5", "-2.25").
#include <charconv>
#include <string>

namespace engine {

template <class Number>
std::string ShortestText(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine
