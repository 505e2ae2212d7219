#include <gtest/gtest.h>

#include <cstdint>

#include "state/gv.h"

namespace {

struct ScrollCase {
  std::int32_t highestOwnedId;
  float loc;
};

// The starters' last type sits a little lower than the line through the rest.
constexpr ScrollCase kScrollCases[] = {
    {4, 5.405f}, {5, 6.5f}, {6, 7.175f}, {9, 9.2f}, {113, 79.4f},
};

TEST(GarageScrollTest, OpensWithTheBestOwnedTypeNearTheTop) {
  for (const ScrollCase& c : kScrollCases)
    EXPECT_FLOAT_EQ(gv::GetGarageScrollLoc(c.highestOwnedId), c.loc) << "best owned " << c.highestOwnedId;
}

}  // namespace
