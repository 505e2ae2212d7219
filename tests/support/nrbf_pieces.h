#pragma once
// Pieces of hand-laid [MS-NRBF] streams, written from the format's record
// layouts rather than by our writer.
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "support/bytes.h"

namespace nrbf_pieces {

using testing_support::Bytes;
using testing_support::Cat;

inline Bytes Le32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// A string short enough for a one-byte length prefix.
inline Bytes Str(std::string_view text) {
  assert(text.size() < 0x80);
  return Cat({{static_cast<std::uint8_t>(text.size())}, testing_support::Text(text)});
}

// Record 0: root id, header id -1, version 1.0.
inline Bytes Header(std::int32_t rootId = 1) { return Cat({{0x00}, Le32(rootId), Le32(-1), Le32(1), Le32(0)}); }
// Record 12.
inline Bytes Library(std::int32_t id, std::string_view name) { return Cat({{0x0C}, Le32(id), Str(name)}); }
// Record 9.
inline Bytes Reference(std::int32_t id) { return Cat({{0x09}, Le32(id)}); }
// Record 6.
inline Bytes InlineString(std::int32_t id, std::string_view text) { return Cat({{0x06}, Le32(id), Str(text)}); }
// Record 15 of 32-bit integers.
inline Bytes Int32Items(std::int32_t id, std::initializer_list<std::int32_t> items) {
  Bytes record = Cat({{0x0F}, Le32(id), Le32(static_cast<std::int32_t>(items.size())), {0x08}});
  for (std::int32_t item : items) record = Cat({record, Le32(item)});
  return record;
}
inline const Bytes kMessageEnd{0x0B};

// Class records: 5 for a class of library 2, 4 for a runtime class. Types and
// infos are the member type bytes and their additional infos, as laid out.
inline Bytes Members(std::int32_t id, std::string_view name, std::initializer_list<std::string_view> names) {
  Bytes record = Cat({Le32(id), Str(name), Le32(static_cast<std::int32_t>(names.size()))});
  for (std::string_view member : names) record = Cat({record, Str(member)});
  return record;
}
inline Bytes UserClass(std::int32_t id, std::string_view name, std::initializer_list<std::string_view> names,
                       const Bytes& types, const Bytes& infos, const Bytes& values) {
  return Cat({{0x05}, Members(id, name, names), types, infos, Le32(2), values});
}
inline Bytes RuntimeClass(std::int32_t id, std::string_view name, std::initializer_list<std::string_view> names,
                          const Bytes& types, const Bytes& infos, const Bytes& values) {
  return Cat({{0x04}, Members(id, name, names), types, infos, values});
}

// Header, library 2 "L", the records, message end.
inline Bytes Stream(const Bytes& records) { return Cat({Header(), Library(2, "L"), records, kMessageEnd}); }

}  // namespace nrbf_pieces
