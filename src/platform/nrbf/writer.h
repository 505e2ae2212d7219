#pragma once
// Serializes a graph byte for byte as a binary formatter does.
#include <cstdint>
#include <vector>

#include "platform/nrbf/object.h"

namespace platform::nrbf {

// Header, library, the root's class record with member names and types, then the
// nested objects and arrays in the order they were first referenced, each
// object id given at first reference; strings are written inline where they
// occur; a second object of a class reuses the first one's metadata; message end.
std::vector<std::uint8_t> Write(const Graph& graph);

}  // namespace platform::nrbf
