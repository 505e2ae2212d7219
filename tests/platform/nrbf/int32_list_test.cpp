/*
 * Checks the reading of a list of 32-bit integers from a serialized object with three members, and
 * the making of such an object from a vector. The List helper builds the object by hand, so that a
 * test can spoil one part of it, be it the class, a member's name, a type or the count, and then
 * match a piece of the error that comes back.
 */
#include "platform/nrbf/int32_list.h"

#include <gtest/gtest.h>

namespace {

namespace nrbf = platform::nrbf;

nrbf::Object List(nrbf::Value items, nrbf::Value size, nrbf::Value version = std::int32_t{0}) {
  return {std::string(nrbf::kInt32ListClass), {{"_items", items}, {"_size", size}, {"_version", version}}};
}

TEST(Int32List, ReadsOnlyTheCountedPartOfALongerItemsArray) {
  // The count decides, not the array's length: with 8 items and a count of 3 the result is {5, 6,
  // 7}. The version, 17 here, does not change what is read.
  const auto items = nrbf::ReadInt32List(List(nrbf::Int32Array{5, 6, 7, 0, 0, 0, 0, 0}, std::int32_t{3},
                                              std::int32_t{17}));
  ASSERT_TRUE(items.ok()) << items.error();
  EXPECT_EQ(*items, (std::vector<std::int32_t>{5, 6, 7}));
}

TEST(Int32List, ReadsWhatItMakes) {
  const std::vector<std::int32_t> values{-1, 0, 2147483647};
  const auto items = nrbf::ReadInt32List(nrbf::MakeInt32List(values));
  ASSERT_TRUE(items.ok()) << items.error();
  EXPECT_EQ(*items, values);
}

TEST(Int32List, RefusesListsThatAreNotListsOfIntegers) {
  nrbf::Object otherClass = List(nrbf::Int32Array{1}, std::int32_t{1});
  otherClass.className = "System.Collections.Generic.List`1[[System.Int64, mscorlib]]";
  nrbf::Object renamed = List(nrbf::Int32Array{1}, std::int32_t{1});
  // Members are reached by position: List puts _items, _size and _version in that order, so index
  // 1 is _size and the pop_back below takes away _version. Another order in List would make these
  // cases test something else than their names say.
  renamed.members[1].name = "_count";
  nrbf::Object short_ = List(nrbf::Int32Array{1}, std::int32_t{1});
  short_.members.pop_back();
  struct Case {
    const char* name;
    nrbf::Object list;
    const char* reason;
  } cases[] = {
      {"size past the items", List(nrbf::Int32Array{1, 2}, std::int32_t{3}), "list size 3 outside"},
      {"negative size", List(nrbf::Int32Array{1, 2}, std::int32_t{-1}), "list size -1 outside"},
      {"another class", otherClass, "not a list of 32-bit integers"},
      {"renamed member", renamed, "needs _items, _size and _version"},
      {"missing version", short_, "needs _items, _size and _version"},
      {"size of 64 bits", List(nrbf::Int32Array{1}, std::int64_t{1}), "needs _items, _size and _version"},
      {"items that are not an array", List(std::int32_t{1}, std::int32_t{1}), "needs _items, _size and _version"},
      {"version that is text", List(nrbf::Int32Array{1}, std::int32_t{1}, std::string("1")),
       "needs _items, _size and _version"},
  };
  for (const Case& c : cases) {
    const auto items = nrbf::ReadInt32List(c.list);
    ASSERT_FALSE(items.ok()) << c.name;
    EXPECT_NE(items.error().find(c.reason), std::string::npos) << c.name << ": " << items.error();
  }
}

}  // namespace
