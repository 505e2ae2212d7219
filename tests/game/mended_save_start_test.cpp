// A launch on a save file with fields out of their domain: the game starts on
// the mended record and plays, and the file as it was stays beside the save.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/engine.h"
#include "game/core/core.h"
#include "persistence/pd.h"
#include "persistence/save_codec.h"
#include "support/bytes.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "traffic/car_manager.h"

namespace {

using testing_support::ReadBytes;
using Ids = std::vector<std::int32_t>;

constexpr int kFramesOfPlay = 900;  // 15 s at 60 frames a second

struct DamagedLaunch {
  const char* name;
  std::int32_t activeLevel;
  Ids carsOwned;
  std::int32_t mendedLevel;
  Ids mendedCars;
  friend std::ostream& operator<<(std::ostream& out, const DamagedLaunch& c) { return out << c.name; }
};

class MendedSaveLaunch : public testing::TestWithParam<DamagedLaunch> {
 protected:
  void TearDown() override {
    engine_.reset();
    pd::Bind(nullptr);
  }

  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_P(MendedSaveLaunch, StartsOnTheMendedRecordAndPlays) {
  const DamagedLaunch& c = GetParam();
  SaveData damaged;
  damaged.firstOpen = false;
  damaged.activeLevel = c.activeLevel;
  damaged.carsOwned = c.carsOwned;
  const testing_support::Bytes bytes = EncodeSaveData(damaged);
  testing_support::WriteBytes(data_ / "coresavernew3.gd", bytes);

  engine_ = testing_support::LaunchGame(data_.path());
  Core* core = nullptr;
  ASSERT_NO_THROW(core = testing_support::StepUntilTheGameStarts(*engine_));
  ASSERT_NE(core, nullptr) << "the game scene never started";
  EXPECT_EQ(core->loadOutcome.kind, LoadOutcome::Kind::Mended);
  EXPECT_EQ(core->saveData.activeLevel, c.mendedLevel);
  EXPECT_EQ(core->saveData.carsOwned, c.mendedCars);
  EXPECT_EQ(ReadBytes(data_ / "coresavernew3.gd.damaged-1"), bytes);

  ASSERT_NO_THROW(for (int frame = 0; frame < kFramesOfPlay; ++frame) engine_->Step({}));
  // Vehicles drove: one crossed, or a forced pair met first (the highest level's board crashes early).
  const TrafficStats& stats = core->carManager->stats;
  EXPECT_GT(stats.crossings + stats.crashes, 0)
      << "no vehicle crossed or crashed in " << kFramesOfPlay << " frames";
}

INSTANTIATE_TEST_SUITE_P(
    Save, MendedSaveLaunch,
    testing::Values(DamagedLaunch{"NegativeLevelAndAnUnknownVehicle", -5, {500}, 0, {0, 1, 2, 3, 4}},
                    DamagedLaunch{"HighestIntLevelAndTheSpecialVehicles",
                                  std::numeric_limits<std::int32_t>::max(),
                                  {7, 1000, 1001},
                                  std::numeric_limits<std::int32_t>::max() - 2,
                                  {7}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
