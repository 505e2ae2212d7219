#pragma once
// A child's path "parent/child" as Find reads it, so a screen's path constant
// can be checked against the names its builder gives.
#include <string_view>

constexpr bool IsChildPath(std::string_view path, std::string_view parent, std::string_view child) {
  return path.size() == parent.size() + 1 + child.size() && path.starts_with(parent) &&
         path[parent.size()] == '/' && path.ends_with(child);
}
