// The controller's answer to a full meter: the traffic slows at once and the
// level completes a second and a half later.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "game/core/core.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "state/gv.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "traffic/car_manager.h"

namespace {

TEST(LevelGoal, AFullMeterSlowsTheTrafficAndCompletesTheLevelOneAndAHalfSecondsLater) {
  testing_support::TempFolder data;
  std::unique_ptr<engine::Engine> engine = testing_support::LaunchGame(data.path());
  Core* core = testing_support::StepUntilTheGameStarts(*engine);
  ASSERT_NE(core, nullptr);
  ASSERT_TRUE(core->carManager->IsInvoking<&CarManager::SendCar>());

  engine::log::Capture capture;
  gv::score = gv::GetPointsRequired();
  core->meterManager->UpdateMeter();
  EXPECT_TRUE(gv::levelIsComplete);
  EXPECT_FALSE(core->carManager->IsInvoking<&CarManager::SendCar>()) << "the sends go on";
  for (int frame = 0; frame < 87; ++frame) engine->Step({});
  EXPECT_EQ(capture.Count("level complete"), 0) << "completed before 1.5 s";
  for (int frame = 0; frame < 6; ++frame) engine->Step({});
  EXPECT_EQ(capture.Count("level complete"), 1);
  engine.reset();
  pd::Bind(nullptr);
}

}  // namespace
