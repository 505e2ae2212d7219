#pragma once
// What the fuzz targets share: a broken property stops the run as a crash
// would, so libFuzzer keeps the input; files the code under test reads live in
// one scratch folder per process.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "support/bytes.h"
#include "support/temp_folder.h"

namespace fuzz {

inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", property);
  std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Reads every byte of a view handed out, so the sanitizer sees where it points.
inline void Touch(std::string_view text) {
  volatile std::size_t sink = std::hash<std::string_view>{}(text);
  (void)sink;
}

inline const std::filesystem::path& Scratch() {
  static const testing_support::TempFolder folder;
  return folder.path();
}

// A file in the scratch folder holding the input; its path.
inline std::filesystem::path WriteScratch(const std::string& name, const std::uint8_t* data,
                                          std::size_t size) {
  const std::filesystem::path path = Scratch() / name;
  testing_support::WriteBytes(path, testing_support::Bytes(data, data + size));
  return path;
}

}  // namespace fuzz
