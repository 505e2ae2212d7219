// The controller's answer to a full meter: the traffic slows at once and the
// level completes a second and a half later.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/level_one_complete.h"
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

  // The first level completes with its own celebration.
  const engine::GameObject& celebration = core->levelOneComplete->gameObject();
  gv::score = gv::GetPointsRequired();
  core->meterManager->UpdateMeter();
  EXPECT_TRUE(gv::levelIsComplete);
  EXPECT_FALSE(core->carManager->IsInvoking<&CarManager::SendCar>()) << "the sends go on";
  for (int frame = 0; frame < 87; ++frame) engine->Step({});
  EXPECT_FALSE(celebration.activeInHierarchy()) << "completed before 1.5 s";
  for (int frame = 0; frame < 6; ++frame) engine->Step({});
  EXPECT_TRUE(celebration.activeInHierarchy());
  engine.reset();
  pd::Bind(nullptr);
}

}  // namespace
