// The loader reads ahead every picture the game scene can draw, so that the
// game's first frames decode none, whichever board and vehicle types come.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "persistence/pd.h"
#include "persistence/save_data.h"
#include "progression/cars.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace {

// Ten seconds of play: several vehicles are sent.
constexpr int kGameFrames = 600;

class FirstFrames : public ::testing::Test {
 protected:
  void TearDown() override {
    renderer_.reset();
    engine_.reset();
    pd::Bind(nullptr);
  }

  // A returning player who owns every vehicle type, so that nearly every send is a type not seen yet.
  void LaunchWithEveryType() {
    engine_ = testing_support::LaunchGame(data_.path());
    SaveData record;
    record.firstOpen = false;
    record.carsOwned.clear();
    for (const CarData& type : Cars::carTypes()) record.carsOwned.push_back(type.id);
    ASSERT_TRUE(testing_support::SaveEarlierRecord(data_.path(), record));
    renderer_ = std::make_unique<engine::Renderer>(target_.renderer(), engine_->resources());
  }

  testing_support::TempFolder data_;
  engine::OffscreenTarget target_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Renderer> renderer_;
};

TEST_F(FirstFrames, DecodeNoPictureWhileDrawing) {
  LaunchWithEveryType();
  std::optional<int> missesBeforeTheGame;
  int gameFrames = 0;
  for (int frame = 0; frame < 120 + kGameFrames && gameFrames < kGameFrames; ++frame) {
    engine_->Step({});
    if (engine_->scene().name() == "Game" && gameFrames++ == 0)
      missesBeforeTheGame = renderer_->sprites().misses();
    renderer_->Draw(engine_->scene());
  }
  ASSERT_TRUE(missesBeforeTheGame) << "the game scene never came";
  EXPECT_EQ(renderer_->sprites().misses(), *missesBeforeTheGame);
}

}  // namespace
