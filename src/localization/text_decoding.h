#pragma once
// The text of a file as UTF-8: a byte-order mark picks UTF-8, UTF-16 or
// UTF-32 (either byte order) and is dropped; without one the bytes are taken
// as UTF-8 as they are. Broken UTF-16 or UTF-32 units become U+FFFD.
#include <string>
#include <string_view>

namespace localization {

std::string DecodeText(std::string_view bytes);

}  // namespace localization
