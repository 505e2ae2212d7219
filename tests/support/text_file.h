#pragma once
// A small text file written for a test, its folder made as needed.
#include <filesystem>
#include <fstream>
#include <string_view>

namespace testing_support {

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testing_support
