#pragma once
// A returning player's game over its game-over screen, with the garage's
// buttons pressed as a tap would report them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/garage/garage_btn.h"
#include "game/results/game_over.h"
#include "game/scene/game_over_screen.h"
#include "game/scene/garage_screen.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "game/run_fixture.h"
#include "ui/display/base_button.h"

namespace testing_support {

class GarageFixture : public RunFixture {
 protected:
  // On the game-over screen with `gold` cash and the guide in state `onboarding`.
  Core& OverGameOver(std::int64_t gold, int onboarding) {
    SaveData record = ReturningPlayer(3);
    record.gold = gold;
    record.tollsOnboarding = onboarding;
    Core& core = Launch(record);
    core.ShowGameOver();
    return core;
  }

  void Press(std::string_view type, BaseButton& button) { core_->ButtonClick(std::string(type), button); }
  void OpenGarage() { Press("garageBtn", *core_->gameOverRef->garageBtn); }
  void PressEntry(int id) { Press("garageEntry", *Entry(id).button); }
  void PressRetry() {
    Press("retry", *core_->gameOver->Find(game_over_screen::kRetryBtn)->GetComponent<BaseButton>());
  }
  void PressBack() {
    Press("garageBack", *core_->GarageScreen->Find(garage_screen::kBackBtn)->GetComponent<BaseButton>());
  }

  GarageBtn& Entry(int id) { return *core_->garageEntries.at(static_cast<std::size_t>(id)); }
  bool Pulsing(int id) { return Entry(id).IsInvoking<&GarageBtn::Pulse>(); }
  bool GarageShown() const { return Shown(core_->GarageScreen); }
  bool BubbleShown() const { return core_->garageObj->tutorialBubble->gameObject().activeSelf(); }

  // The record as the save file holds it.
  SaveData Saved() {
    SaveData record;
    pd::Bind(&record);
    DataManager::Load();
    pd::Bind(&core_->saveData);
    return record;
  }
};

}  // namespace testing_support
