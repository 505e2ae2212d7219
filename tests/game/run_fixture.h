#pragma once
// A returning player's game, booted from a saved record, with the game clock
// stepped by the test: for the end of a run and what follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "persistence/pd.h"
#include "ui/display/base_button.h"
#include "platform/services/analytics.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"

namespace testing_support {

// A record past the tutorial, on `level`, with analytics allowed so the events
// can be read back. From the third level on the player has met the cash and
// been through the garage's guide.
inline SaveData ReturningPlayer(int level, int lives = 1) {
  constexpr int kGuidedBy = 2;
  SaveData record;
  record.firstOpen = false;
  record.activeLevel = level;
  record.hasShownTolls = level >= kGuidedBy;
  record.tollsOnboarding = level >= kGuidedBy ? 2 : 0;
  record.previousLevelPlayed = level;
  record.lives = lives;
  record.analyticsOn = 1;
  record.hasAcceptedGDPR = 1;
  return record;
}

inline bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
inline bool Shown(const engine::Component* screen) { return screen && Shown(&screen->gameObject()); }

// How many analytics events of this log line were sent.
inline int Sent(const std::string& line) {
  const auto& sent = platform::analytics().sent();
  return static_cast<int>(std::count(sent.begin(), sent.end(), line));
}

class RunFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    engine_.reset();
    pd::Bind(nullptr);
  }

  Core& Launch(const SaveData& record) {
    EXPECT_TRUE(SaveEarlierRecord(data_.path(), record));
    engine_ = LaunchGame(data_.path());
    core_ = StepUntilTheGameStarts(*engine_);
    EXPECT_NE(core_, nullptr) << "the game scene never started";
    return *core_;
  }

  // What a button of that type reports when pressed, from a button of no screen.
  void PressCommand(Core& core, std::string_view type) {
    BaseButton& button = engine_->scene().CreateObject("pressed").AddComponent<BaseButton>();
    button.myType = std::string(type);
    core.ButtonClick(button.myType, button);
  }

  // Steps the game clock on by `seconds`, to the frame.
  void Seconds(double seconds) {
    const double until = engine_->clock().time + seconds;
    while (engine_->clock().time < until - 1e-9) engine_->Step({});
  }

  TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
  Core* core_ = nullptr;
};

}  // namespace testing_support
