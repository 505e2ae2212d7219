#pragma once
// Record and type codes of [MS-NRBF], and a class's metadata, limited to what
// the object model of object.h can hold. Shared by the writer and the reader.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Int64 = 9 };

struct MemberType {
  BinaryType binary = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string className;                           // SystemClass
  bool operator==(const MemberType&) const = default;
};

// A second object of the same class refers to the first one's metadata (ClassWithId).
struct ClassMetadata {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
  bool operator==(const ClassMetadata&) const = default;
};

// The stream header's fixed fields as a binary formatter writes them.
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace platform::nrbf
