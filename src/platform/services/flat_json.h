#pragma once
// Small configuration files: one JSON object whose values are scalars. Each
// entry keeps the line of its key, so a refusal can say where the fault is.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace platform {

struct FlatEntry {
  std::string key;
  int line = 0;
  // A nested object or array is kept empty, so the caller can still say its type is wrong.
  nlohmann::json value;
};

using FlatObject = std::vector<FlatEntry>;

// Entries in file order. Refuses bad JSON, anything but one object at the top
// and a key given twice, with a message that starts with Where(). The message
// never quotes a value: values may be secrets.
Result<FlatObject> ParseFlatObject(std::string_view text);

// The file's entries (64 KiB at most). A refusal reads "refused <file>, <where>: ...".
Result<FlatObject> ReadFlatObject(const std::filesystem::path& file);

// "line 4, key "termsAddress"" — control characters of the key shown as '?'.
std::string Where(int line, std::string_view key);

}  // namespace platform
