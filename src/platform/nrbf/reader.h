#pragma once
// Reads a graph back from bytes that may come from anywhere.
#include <cstdint>
#include <span>

#include "platform/nrbf/object.h"
#include "platform/result.h"

namespace platform::nrbf {

// Accepts only the record shapes a Graph can hold (see object.h): a header, one
// library, class records (with their metadata or referring to earlier metadata),
// inline strings, member references, arrays of 32-bit integers, message end, and
// nothing after it. Every length and count is checked against the bytes left and
// against fixed limits before anything is allocated; no type named by the stream
// is looked up or created. Anything else is an error naming the byte offset.
Result<Graph> Read(std::span<const std::uint8_t> bytes);

}  // namespace platform::nrbf
