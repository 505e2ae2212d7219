/*
 * Converts between a plain run of 32-bit integers and the three-member object a runtime list is
 * serialized as, checking names, types and count before it copies items out.
 */
#include "platform/nrbf/int32_list.h"

#include <string>

namespace platform::nrbf {

Object MakeInt32List(std::span<const std::int32_t> items) {
  return Object{std::string(kInt32ListClass),
                {{"_items", Int32Array(items.begin(), items.end())},
                 {"_size", static_cast<std::int32_t>(items.size())},
                 {"_version", std::int32_t{0}}}};
}

Result<std::vector<std::int32_t>> ReadInt32List(const Object& list) {
  if (list.className != kInt32ListClass) return Error{"not a list of 32-bit integers: " + list.className};
  const auto& members = list.members;
  const bool named = members.size() == 3 && members[0].name == "_items" && members[1].name == "_size" &&
                     members[2].name == "_version";
  const Int32Array* items = named ? std::get_if<Int32Array>(&members[0].value) : nullptr;
  const std::int32_t* size = named ? std::get_if<std::int32_t>(&members[1].value) : nullptr;
  if (!items || !size || !std::holds_alternative<std::int32_t>(members[2].value))
    return Error{"a list of 32-bit integers needs _items, _size and _version"};
  // The array may hold spare capacity: with 4 items, a size of 3 gives the first 3, while 5 or -1
  // is an error. The sign is tested first because the cast would turn -1 into a huge count.
  if (*size < 0 || static_cast<std::size_t>(*size) > items->size())
    return Error{"list size " + std::to_string(*size) + " outside its items array of " +
                 std::to_string(items->size())};
  return std::vector<std::int32_t>(items->begin(), items->begin() + *size);
}

}  // namespace platform::nrbf
