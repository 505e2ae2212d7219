#pragma once
// The runtime's generic list of 32-bit integers as it is serialized: an items
// array (its capacity, possibly longer than the list), a count and a version.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/object.h"
#include "platform/result.h"

namespace platform::nrbf {

inline constexpr std::string_view kInt32ListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// As the runtime holds a list built from these items: capacity equal to the
// count, version 0.
Object MakeInt32List(std::span<const std::int32_t> items);

// The first _size entries of the items array.
Result<std::vector<std::int32_t>> ReadInt32List(const Object& list);

}  // namespace platform::nrbf
