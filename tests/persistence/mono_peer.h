#pragma once
// Mono's BinaryFormatter as a peer of our save file: the C# program beside the
// fixtures, compiled once per test run.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"

class MonoPeer {
 public:
  // Null when mono or mcs is missing or the peer does not compile; `reason` says why.
  static const MonoPeer* Get(std::string& reason);

  // Runs the peer; false when it fails, with what it printed in `output`.
  bool Run(const std::vector<std::string>& arguments, std::string& output) const;

  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  testing_support::TempFolder folder_;
  std::filesystem::path mono_;
  std::filesystem::path program_;
};
