#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Keep test output readable; tests that look at log lines capture them.
  engine::log::SetThreshold(engine::log::Level::Error);
  return RUN_ALL_TESTS();
}
