#pragma once
// The slice of the .NET object model that a save record needs: one instance of
// a class from the game's library, whose members are booleans, 32- and 64-bit
// integers, strings, arrays of 32-bit integers and instances of runtime classes
// (mscorlib, such as the generic list) with members of those kinds.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::nrbf {

struct Object;
using ObjectPtr = std::shared_ptr<const Object>;
using Int32Array = std::vector<std::int32_t>;

// The alternative held decides the member's type in the stream.
using Value = std::variant<bool, std::int32_t, std::int64_t, std::string, Int32Array, ObjectPtr>;

struct Member {
  std::string name;
  Value value;
};

struct Object {
  std::string className;
  std::vector<Member> members;  // in declaration order, as serialized
};

// What one stream holds: the root instance and the library (assembly) of its
// class. Every object below the root is of a runtime class, which names no library.
struct Graph {
  std::string library;
  Object root;
};

}  // namespace platform::nrbf
