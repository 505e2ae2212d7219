// The option record starts with every field at its unset marker.
#include <gtest/gtest.h>

#include "ui/tween/to.h"

namespace {

TEST(ToRecord, StartsWithEveryFieldAtItsUnsetMarker) {
  const to record;
  for (const double field : {record.y, record.x, record.alpha, record.delay, record.scale, record.alphaText}) {
    EXPECT_EQ(field, -999);
  }
  EXPECT_EQ(record.rotation, -1e16);
  EXPECT_EQ(record.repeat, -999);
  EXPECT_EQ(record.ease, 0);
  EXPECT_EQ(record.color, "");
  EXPECT_FALSE(record.yoyo);
  EXPECT_FALSE(record.isText);
  EXPECT_FALSE(record.complete);
  EXPECT_FALSE(record.update);
}

}  // namespace
