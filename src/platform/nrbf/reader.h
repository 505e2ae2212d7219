#pragma once
// Reads a graph back from bytes that may come from anywhere.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/nrbf/object.h"
#include "platform/result.h"

namespace platform::nrbf {

// One stream's graph and how many bytes the stream took up to its message end.
struct Message {
  Graph graph;
  std::size_t length = 0;
};

// Accepts only the record shapes a Graph can hold (see object.h): a header, one
// library, class records (with their metadata or referring to earlier metadata),
// inline strings, member references, arrays of 32-bit integers, message end.
// Every length and count is checked against the bytes left and against fixed
// limits before anything is allocated; no type named by the stream is looked up
// or created. Anything else is an error naming the byte offset. Reading stops at
// the message end, as the runtime's own reader does; what follows is the caller's.
Result<Message> ReadMessage(std::span<const std::uint8_t> bytes);

// As ReadMessage, and nothing may follow the message end.
Result<Graph> Read(std::span<const std::uint8_t> bytes);

}  // namespace platform::nrbf
