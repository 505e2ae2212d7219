#pragma once
// The whole game booted headless on a fresh data folder, past the
// controller's start-up: for tests of what the built scene and start-up left.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "persistence/pd.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace testing_support {

class StartedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = LaunchGame(data_.path());
    core_ = StepUntilTheGameStarts(*engine_);
    ASSERT_NE(core_, nullptr) << "the game scene never started";
  }
  void TearDown() override {
    engine_.reset();
    pd::Bind(nullptr);
  }

  TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
  Core* core_ = nullptr;
};

}  // namespace testing_support
